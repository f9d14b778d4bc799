/*
 * Builds five editable combo boxes and carries setting values between them and an EntryOptions.
 * One table ties a section and key to its combo box; setOptions and applyChanges both walk it, so
 * shown_[i] belongs to row i. setOptions records each value it reads and displays it, and
 * applyChanges turns the displayed text back into a value and writes it where it differs from the
 * record. fitListsTo swaps the machine, sound card and core lists but leaves shown_ alone, so a
 * change of variant does not count as an edit.
 */
#include "ui/DosboxSettingFields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>

#include <iterator>

#include "core/EntryOptions.h"
#include "shell/LocalText.h"

namespace {

// The DOSBox settings there is a field for, in the order of DosboxSettingFields' shown_.
struct SettingField {
    const char* section;
    const char* key;
    // A pointer to member, so that one constant table serves every instance; it is resolved with
    // this->*field.combo.
    QComboBox* DosboxSettingFields::*combo;
};
// A row added here also enlarges shown_ and joins both loops, which dereference its combo box, so
// the constructor has to create that box.
constexpr SettingField kSettingFields[] = {
    {"cpu", "cycles", &DosboxSettingFields::cyclesCombo},
    {"dosbox", "machine", &DosboxSettingFields::machineCombo},
    {"dosbox", "memsize", &DosboxSettingFields::memsizeCombo},
    {"sblaster", "sbtype", &DosboxSettingFields::sbtypeCombo},
    {"cpu", "core", &DosboxSettingFields::coreCombo},
};

QComboBox* makeCombo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    // Enter in an editable combo box would otherwise add the typed text to the list as a new item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // One width for all, wide enough for the speed presets.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(24);
    return combo;
}

// The value a combo box holds: a listed item's value (its Qt::UserRole data, else its text) when
// the text is an item's, else the typed text. `shown` is the value the box was filled with, whose
// bytes a text left as shown keeps.
std::string comboValue(const QComboBox* combo, const std::string& shown) {
    const QString text = combo->currentText().trimmed();
    // The match is exact and case-sensitive, so "AUTO" is not the item "auto" and counts as typed
    // text.
    const int index = combo->findText(text);
    // Here only the speed presets carry data: "386DX-33: fixed 6000" gives "fixed 6000", whatever
    // language the caption is in. Plain items such as "auto" have none and go the way of typed
    // text.
    if (index >= 0 && combo->itemData(index).isValid()) return Bytes(combo->itemData(index).toString());
    return BytesAfterEdit(text, shown, EncodingOf(shown));
}

void setComboValue(QComboBox* combo, const std::string& value) {
    // Data is searched before text because a preset's value is not its caption: "fixed 6000" is
    // found here and shown as the 386DX-33 item, while "auto" is found by its text.
    int index = combo->findData(Local(value));
    if (index < 0) index = combo->findText(Local(value));
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else {
        // Deselecting comes first: it empties the edit line, so the text must be set after it, and
        // without it the former item would stay current behind a typed value.
        combo->setCurrentIndex(-1);
        combo->setEditText(Local(value));
    }
}

void fillCombo(QComboBox* combo, const QStringList& values) {
    // Read before clear(), which empties the edit line too.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItem(QString());  // as in the base configuration
    combo->addItems(values);
    const int index = combo->findText(text);
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else {
        // The first item added to an empty combo box becomes current, so a text missing from the
        // new list needs the selection removed before it is put back. "vgaonly" thus survives a
        // switch to Staging as typed text.
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
}

// A text of the fields, marked with the dialog's context, in the user's language.
QString shownText(const char* text) { return QCoreApplication::translate("EntryOptionsDialog", text); }

}  // namespace

DosboxSettingFields::DosboxSettingFields(QWidget* dialog, QFormLayout* form) : shown_(std::size(kSettingFields)) {
    cyclesCombo = makeCombo(dialog, "cyclesCombo");
    cyclesCombo->addItem(QString());
    cyclesCombo->addItems({QStringLiteral("auto"), QStringLiteral("max")});
    const struct {
        const char* caption;
        const char* value;
    } presets[] = {//: a speed preset: a PC of old and its speed; "fixed 300" is DOSBox's own setting and stays
                   {QT_TRANSLATE_NOOP("EntryOptionsDialog", "8088 (4.77 MHz): fixed 300"), "fixed 300"},
                   {QT_TRANSLATE_NOOP("EntryOptionsDialog", "286 (12 MHz): fixed 1500"), "fixed 1500"},
                   {QT_TRANSLATE_NOOP("EntryOptionsDialog", "386DX-33: fixed 6000"), "fixed 6000"},
                   {QT_TRANSLATE_NOOP("EntryOptionsDialog", "486DX2-66: fixed 25000"), "fixed 25000"},
                   {QT_TRANSLATE_NOOP("EntryOptionsDialog", "Pentium 90: fixed 50000"), "fixed 50000"}};
    // The caption is translated for display while the value goes in untranslated as item data,
    // where setComboValue and comboValue look for it.
    for (const auto& preset : presets)
        cyclesCombo->addItem(shownText(preset.caption), QString::fromLatin1(preset.value));
    //: "auto", "max" and "fixed N" are DOSBox's own values of its cycles setting and stay as they are
    cyclesCombo->setToolTip(QCoreApplication::translate("EntryOptionsDialog",
                                                        "auto, max, a preset, or a number of cycles (fixed N)"));
    machineCombo = makeCombo(dialog, "machineCombo");
    memsizeCombo = makeCombo(dialog, "memsizeCombo");
    memsizeCombo->addItem(QString());
    memsizeCombo->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"),
                            QStringLiteral("16"), QStringLiteral("32"), QStringLiteral("63")});
    sbtypeCombo = makeCombo(dialog, "sbtypeCombo");
    coreCombo = makeCombo(dialog, "coreCombo");
    // Needs the machine, sound card and core boxes to exist, since it fills all three; the Classic
    // lists stand until a caller asks for another variant.
    fitListsTo(DosboxVariant::Classic);
    const struct {
        const char* caption;
        QComboBox* combo;
    } settingRows[] = {//: DOSBox's emulated CPU speed, in cycles
                       {QT_TRANSLATE_NOOP("EntryOptionsDialog", "C&ycles:"), cyclesCombo},
                       //: the kind of PC and graphics card DOSBox emulates
                       {QT_TRANSLATE_NOOP("EntryOptionsDialog", "&Machine:"), machineCombo},
                       {QT_TRANSLATE_NOOP("EntryOptionsDialog", "M&emory size (MB):"), memsizeCombo},
                       {QT_TRANSLATE_NOOP("EntryOptionsDialog", "&Sound card:"), sbtypeCombo},
                       //: how DOSBox emulates the CPU
                       {QT_TRANSLATE_NOOP("EntryOptionsDialog", "CPU co&re:"), coreCombo}};
    for (const auto& row : settingRows) {
        auto* label = new QLabel(shownText(row.caption), dialog);
        // The buddy makes the caption's & shortcut move the focus to the combo box, as Alt+Y does
        // for "C&ycles:".
        label->setBuddy(row.combo);
        form->addRow(label, row.combo);
    }
}

void DosboxSettingFields::setOptions(const EntryOptions& options) {
    for (std::size_t i = 0; i < std::size(kSettingFields); ++i) {
        const SettingField& field = kSettingFields[i];
        // The stored bytes are kept, not the displayed text, so that applyChanges compares with
        // what was really read.
        shown_[i] = options.Value(field.section, field.key);
        setComboValue(this->*field.combo, shown_[i]);
    }
}

// Fields left alone are not written, so whatever `options` holds for them stays, even if it
// differs from what was shown. shown_ is not updated either: a second call with other options puts
// the same changes in again.
bool DosboxSettingFields::applyChanges(EntryOptions& options) const {
    bool changed = false;
    for (std::size_t i = 0; i < std::size(kSettingFields); ++i) {
        const SettingField& field = kSettingFields[i];
        const std::string value = comboValue(this->*field.combo, shown_[i]);
        // With "auto" shown and the Pentium 90 preset picked, the value is "fixed 50000", which
        // differs and is written; an untouched preset converts back to its own value and is
        // skipped.
        if (value == shown_[i]) continue;
        options.SetValue(field.section, field.key, value);
        changed = true;
    }
    return changed;
}

// Starts from the Classic lists and adjusts them for the other variants. The cycles and memory
// size lists are the same for all and are not refilled, which also keeps the presets' item data,
// as fillCombo adds bare texts.
void DosboxSettingFields::fitListsTo(DosboxVariant variant) {
    QStringList machines = {QStringLiteral("hercules"),      QStringLiteral("cga"),          QStringLiteral("tandy"),
                            QStringLiteral("pcjr"),          QStringLiteral("ega"),          QStringLiteral("vgaonly"),
                            QStringLiteral("svga_s3"),       QStringLiteral("svga_et3000"),  QStringLiteral("svga_et4000"),
                            QStringLiteral("svga_paradise"), QStringLiteral("vesa_nolfb"),   QStringLiteral("vesa_oldvbe")};
    QStringList cards = {QStringLiteral("sb1"),    QStringLiteral("sb2"), QStringLiteral("sbpro1"), QStringLiteral("sbpro2"),
                         QStringLiteral("sb16"),   QStringLiteral("gb"),  QStringLiteral("none")};
    QStringList cores = {QStringLiteral("auto"), QStringLiteral("dynamic"), QStringLiteral("normal"),
                         QStringLiteral("simple")};
    if (variant == DosboxVariant::Staging) {
        machines.removeAll(QStringLiteral("vgaonly"));
        // Index 2 puts it right after "cga", ahead of "tandy".
        machines.insert(2, QStringLiteral("cga_mono"));
        cards.insert(cards.size() - 1, QStringLiteral("ess"));
    } else if (variant == DosboxVariant::DosboxX) {
        machines << QStringLiteral("mda") << QStringLiteral("mcga") << QStringLiteral("cga_mono")
                 << QStringLiteral("cga_rgb") << QStringLiteral("cga_composite") << QStringLiteral("amstrad")
                 << QStringLiteral("pc98");
        // Each insertion goes just before the last item, so "none" stays at the end and the cards
        // keep this order: "gb", "sb16vibra", "ess688", "reveal_sc400", "none".
        cards.insert(cards.size() - 1, QStringLiteral("sb16vibra"));
        cards.insert(cards.size() - 1, QStringLiteral("ess688"));
        cards.insert(cards.size() - 1, QStringLiteral("reveal_sc400"));
        cores << QStringLiteral("dynamic_x86") << QStringLiteral("dynamic_rec") << QStringLiteral("full");
    }
    fillCombo(machineCombo, machines);
    fillCombo(sbtypeCombo, cards);
    fillCombo(coreCombo, cores);
}

