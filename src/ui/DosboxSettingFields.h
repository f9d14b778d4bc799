// The DOSBox Options dialog's fields for DOSBox's own settings (cycles, machine, memory size,
// sound card, CPU core), each an editable list of the values the entry's DOSBox takes.
//
// A field starts empty, meaning "as in the base configuration". A listed value shows its caption
// (a speed preset its name) while a typed one stays as typed; only a field the user changed is
// put into the options, and a text left as shown keeps its bytes.
#pragma once

#include <string>
#include <vector>

#include "core/DosboxVariant.h"

class EntryOptions;
class QComboBox;
class QFormLayout;
class QWidget;

class DosboxSettingFields {
public:
    // Makes the fields, children of `dialog`, with their labels as rows of `form`.
    DosboxSettingFields(QWidget* dialog, QFormLayout* form);

    // Shows the options' values in the fields.
    void setOptions(const EntryOptions& options);
    // Puts what the user changed in the fields into the options; true when anything changed.
    bool applyChanges(EntryOptions& options) const;
    // Fills the lists of machine types, sound cards and CPU cores for that DOSBox; typed and
    // chosen values stay.
    void fitListsTo(DosboxVariant variant);

    QComboBox* cyclesCombo = nullptr;  // presets carry their value as Qt::UserRole
    QComboBox* machineCombo = nullptr;
    QComboBox* memsizeCombo = nullptr;
    QComboBox* sbtypeCombo = nullptr;
    QComboBox* coreCombo = nullptr;

private:
    // What the fields were filled with, in the order above: only a field that differs from it is
    // written.
    std::vector<std::string> shown_;
};
