// The bytes of a catalog's texts: a buffer like a string's, except that it can be made its full
// size without being cleared first. A large catalog file is read straight into it, side by side,
// where sizing a string would first write its megabytes of zeros on one thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

class TextBytes {
public:
    TextBytes() = default;
    // A copy of the text.
    explicit TextBytes(std::string_view text) { append(text); }
    TextBytes(const TextBytes& other) : TextBytes(other.view()) {}
    TextBytes& operator=(const TextBytes& other) {
        if (this != &other) *this = TextBytes(other);
        return *this;
    }
    TextBytes(TextBytes&& other) noexcept { swap(other); }
    TextBytes& operator=(TextBytes&& other) noexcept {
        TextBytes gone(std::move(*this));
        swap(other);
        return *this;
    }

    // Room for `capacity` bytes, none of them set: data() is then that long, size() zero until
    // setSize says how many hold text.
    static TextBytes Unset(std::size_t capacity) {
        TextBytes bytes;
        bytes.bytes_ = std::make_unique_for_overwrite<char[]>(capacity);
        bytes.capacity_ = capacity;
        return bytes;
    }
    // How many of the bytes hold text; at most the capacity.
    void setSize(std::size_t size) { size_ = std::min(size, capacity_); }

    // Never null, even with no bytes: texts of no length point here too.
    const char* data() const { return bytes_ ? bytes_.get() : ""; }
    char* data() { return bytes_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return std::string_view(data(), size_); }

    void reserve(std::size_t capacity) {
        if (capacity <= capacity_) return;
        auto larger = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0) std::memcpy(larger.get(), bytes_.get(), size_);
        bytes_ = std::move(larger);
        capacity_ = capacity;
    }
    void append(std::string_view text) {
        if (text.empty()) return;
        if (capacity_ - size_ < text.size()) reserve(std::max(size_ + text.size(), capacity_ + capacity_ / 2));
        std::memcpy(bytes_.get() + size_, text.data(), text.size());
        size_ += text.size();
    }

private:
    void swap(TextBytes& other) noexcept {
        std::swap(bytes_, other.bytes_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
