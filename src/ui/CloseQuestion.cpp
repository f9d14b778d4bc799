#include "ui/CloseQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <optional>
#include <system_error>

#include "core/Texts.h"
#include "ui/CatalogDocument.h"
#include "ui/DialogService.h"
#include "ui/Translations.h"
#include "ui/UiText.h"

bool settleUnsavedChanges(QWidget* window, CatalogDocument& document) {
    // A failed save, or a changed file that does not read whole: the changes are in this window only.
    while (document.changesOnlyHere()) {
        const QMessageBox::StandardButton answer = dialogs().message(
            window, QMessageBox::Warning, uiText(Texts::CaptionWarning),
            //: Retry, Save and Discard are the message's buttons (Qt's own texts).
            QCoreApplication::translate("CloseQuestion", "Changes made in this window are not in the catalog file yet.\n\n"
                                        "Retry tries to save them again, Save saves the catalog to another file, Discard "
                                        "closes the window and loses the changes."),
            QMessageBox::Retry | QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Retry);
        switch (answer) {
        case QMessageBox::Retry:
            document.retrySaveNow();
            break;
        case QMessageBox::Save: {
            //: A file dialog's filters: only the words are translated, the patterns in brackets and ";;" stay.
            const QString filter = QCoreApplication::translate("CloseQuestion", "Catalog Files (*.txt);;All Files (*)");
            const std::optional<QString> file = dialogs().saveFile(window, QString::fromLocal8Bit(document.file()), filter);
            if (!file || file->isEmpty()) break;
            std::error_code ec;
            if (document.saveCopy(PathFromQt(*file), ec)) return true;
            showError(window, QCoreApplication::translate("CloseQuestion", "The catalog could not be saved to \"%1\": %2.")
                                .arg(*file, QString::fromLocal8Bit(ec.message())));
            break;
        }
        case QMessageBox::Discard:
            document.discardUnsaved();
            return true;
        default:
            return false;  // Cancel, Esc: the window stays open
        }
    }
    return true;
}
