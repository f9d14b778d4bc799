#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <system_error>
#include <optional>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/CatalogFile.h"
#include "core/CatalogPreload.h"

namespace {

using namespace catalog_test;

const std::string kCatalog = "Quorvane-2\r\n1\r\nGames\r\nDoom\r\nD.EXE\r\n-x\r\nd.ico\r\n\r\nDesc\r\n0\r\n";
const std::string kVersion1 = "Quorvane-1\r\n1\r\nGames\r\nDoom\r\nD.EXE\r\n-x\r\nd.ico\r\nDesc\r\n0\r\n";

struct NoMessages : MessageSink {
    void ShowMessage(MessageKind, const std::string&) override {}
};

// What happens to the file between the reading ahead and the taking decides whether start-up may
// use what was read: any change at all, and it must read the file again itself.
struct PreloadCase {
    const char* label;
    std::string bytes;  // empty: no file at all
    std::function<void(const std::string& path)> meanwhile;
    bool taken;
};

void PrintTo(const PreloadCase& c, std::ostream* os) { *os << c.label; }

class CatalogPreloadCases : public testing::TestWithParam<PreloadCase> {};

TEST_P(CatalogPreloadCases, TakesWhatWasReadOnlyFromAnUnchangedFile) {
    const PreloadCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("apps.txt");
    if (!c.bytes.empty()) WriteBytes(path, c.bytes);

    CatalogPreload preload(path);
    std::optional<CatalogPreload::Result> first = preload.Take(path + ".other");  // another file: never
    EXPECT_FALSE(first.has_value());
    if (c.meanwhile) c.meanwhile(path);
    std::optional<CatalogPreload::Result> taken = preload.Take(path);
    ASSERT_EQ(taken.has_value(), c.taken);
    if (!taken) return;

    Catalog direct;
    EXPECT_EQ(taken->read, ReadCatalog(path, direct));
    EXPECT_EQ(taken->catalog.groups, direct.groups);
    EXPECT_TRUE(taken->catalog.entries == direct.entries);
    EXPECT_EQ(taken->stamp, StampCatalogFile(path)) << "the stamp of the bytes read";
    EXPECT_FALSE(preload.Take(path).has_value()) << "only the first take gives the catalog";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogPreloadCases,
    testing::Values(
        PreloadCase{"Unchanged", kCatalog, nullptr, true},
        PreloadCase{"NoFile", "", nullptr, false},
        PreloadCase{"ReplacedBySave", kCatalog,
                    [](const std::string& path) {
                        Catalog changed;
                        ReadCatalog(path, changed);
                        changed.AddEntry(CatalogEntry{"Keen", "K.EXE", "", "", "", "", 0});
                        WriteCatalog(path, changed);
                    },
                    false},
        PreloadCase{"RewrittenInPlace", kCatalog, [](const std::string& path) { WriteBytes(path, kCatalog + "x"); },
                    false},
        PreloadCase{"UpgradedFromVersion1", kVersion1,
                    [](const std::string& path) {
                        NoMessages messages;
                        CheckCatalogVersion(path, messages);
                    },
                    false},
        PreloadCase{"Removed", kCatalog, [](const std::string& path) { std::filesystem::remove(path); }, false}),
    [](const testing::TestParamInfo<PreloadCase>& info) { return info.param.label; });

// A reading that throws, whatever it throws, ends as a failed read: nothing to take, and the
// start-up reads the file itself.
TEST(CatalogPreload, ReadingThatThrowsGivesNothingToTake) {
    TempFolder folder;
    const std::string path = folder.File("apps.txt");
    WriteBytes(path, kCatalog);
    const std::function<void()> throwers[] = {
        [] { throw std::filesystem::filesystem_error("read", std::make_error_code(std::errc::io_error)); },
        [] { throw std::bad_alloc(); },
        [] { throw 17; },
    };
    for (const std::function<void()>& thrower : throwers) {
        CatalogPreload preload(path, [&thrower](const std::string&, Catalog& catalog, std::optional<CatalogStamp>&) {
            catalog.groups.push_back("half read");
            thrower();
            return CatalogReadResult::Complete;
        });
        EXPECT_FALSE(preload.Take(path).has_value());
    }
}

// The work after the read sees what was read and its result comes with it; when it throws, the
// catalog is still taken, without a result.
TEST(CatalogPreload, WorkAfterTheReadComesWithTheCatalog) {
    TempFolder folder;
    const std::string path = folder.File("apps.txt");
    WriteBytes(path, kCatalog);
    {
        CatalogPreload preload(path, {}, [](const Catalog& catalog) {
            return std::vector<std::size_t>{catalog.entries.size(), catalog.groups.size()};
        });
        std::optional<CatalogPreload::Result> taken = preload.Take(path);
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(taken->afterRead, (std::vector<std::size_t>{1, 1}));
    }
    {
        CatalogPreload preload(path, {}, [](const Catalog&) -> std::vector<std::size_t> { throw std::bad_alloc(); });
        std::optional<CatalogPreload::Result> taken = preload.Take(path);
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(taken->catalog.entries.size(), 1u);
        EXPECT_FALSE(taken->afterRead.has_value());
    }
}

}  // namespace
