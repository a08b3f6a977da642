#include "promptentry.h"

#include "readerview.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>

#include <limits>

namespace rt {

namespace {

// Watches every way text gets into the field. Qt's own maximum length would
// cut a long paste silently, so the field has none, and whatever would make
// the text too long is refused before the line edit sees it: letting it in
// and undoing it costs the line edit a minute at 10 MB.
class LengthGuard : public QObject {
public:
    LengthGuard(QInputDialog& dialog, QLineEdit* edit) : QObject(edit), dialog_(dialog), edit_(edit)
    {
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (note_)
                note_->hide();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != edit_ || edit_->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            auto* e = static_cast<QInputMethodEvent*>(event);
            return refused(e->commitString().size() - e->replacementLength(), Typed);
        }
        case QEvent::ContextMenu:
            contextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::Drop:
            return drop(static_cast<QDropEvent*>(event));
        case QEvent::MouseButtonRelease:
            // Pastes the selection at the cursor, where the press put it,
            // and keeps any selected text.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection())
                return refused(clipboardSize(QClipboard::Selection) + edit_->selectedText().size(), Pasted);
            return false;
        default:
            return false;
        }
    }

private:
    enum Way { Typed, Pasted };

    qsizetype clipboardSize(QClipboard::Mode mode) const { return QGuiApplication::clipboard()->text(mode).size(); }

    bool keyPress(QKeyEvent* e)
    {
        if (e->matches(QKeySequence::Paste)) {
            // As the line edit reads it: Ctrl+Shift+Insert pastes the selection.
            const bool selection = e->key() == Qt::Key_Insert
                && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                && QGuiApplication::clipboard()->supportsSelection();
            return refused(clipboardSize(selection ? QClipboard::Selection : QClipboard::Clipboard), Pasted);
        }
        return typesText(e) && refused(e->text().size(), Typed);
    }

    // Whether the line edit takes the key's text as typed input, by its rules.
    static bool typesText(const QKeyEvent* e)
    {
        const QString text = e->text();
        if (text.isEmpty())
            return false;
        const QChar c = text.front();
        if (c.category() == QChar::Other_Format)
            return true;
        // Ctrl and Ctrl+Shift are shortcuts; AltGr (Ctrl+Alt) types.
        if (e->modifiers() == Qt::ControlModifier || e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
            return false;
        return c.isPrint() || c.category() == QChar::Other_PrivateUse
            || (c.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
    }

    // The line edit's own menu, with its paste checked first.
    void contextMenu(const QPoint& at)
    {
        QMenu* menu = edit_->createStandardContextMenu();
        // The paste entry is the one wired to the line edit's paste(); Qt 6.4
        // wires it by name, later versions by function.
        for (QAction* action : menu->actions()) {
            if (disconnect(action, SIGNAL(triggered()), edit_, SLOT(paste()))
                || disconnect(action, &QAction::triggered, edit_, &QLineEdit::paste)) {
                connect(action, &QAction::triggered, this, [this] {
                    if (!refused(clipboardSize(QClipboard::Clipboard), Pasted))
                        edit_->paste();
                });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    bool drop(QDropEvent* e)
    {
        if (!e->mimeData()->hasText())
            return false;
        // Text moved within the field leaves its length as it was.
        if (e->source() == edit_ && e->dropAction() == Qt::MoveAction)
            return false;
        // A drop inserts at the drop point and keeps the selection.
        if (!refused(e->mimeData()->text().size() + edit_->selectedText().size(), Pasted))
            return false;
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
        return true;
    }

    // Whether inserting `added` characters in place of the selection would
    // leave the field longer than it may be; if so, says why under the field.
    // A default longer than the limit is shown whole and may only shrink.
    bool refused(qsizetype added, Way way)
    {
        const qsizetype now = edit_->text().size();
        const qsizetype after = now - edit_->selectedText().size() + added;
        if (after <= std::max(kEntryLimit, now))
            return false;
        showNote(way);
        return true;
    }

    void showNote(Way way)
    {
        if (!note_) {
            note_ = new QLabel(&dialog_);
            note_->setObjectName(QStringLiteral("refusal"));
            if (auto* box = qobject_cast<QBoxLayout*>(dialog_.layout()))
                box->insertWidget(box->indexOf(edit_) + 1, note_);
        }
        const QString limit = QLocale(QLocale::Russian).toString(kEntryLimit);
        note_->setText(way == Pasted ? QStringLiteral("Не вставлено: текст стал бы длиннее %1 знаков.").arg(limit)
                                     : QStringLiteral("Не введено: текст стал бы длиннее %1 знаков.").arg(limit));
        note_->show();
        announce(note_, note_->text());  // the focus stays in the field, where a screen reader listens
    }

    QInputDialog& dialog_;
    QLineEdit* edit_;
    QLabel* note_ = nullptr;
};

}  // namespace

void limitEntryLength(QInputDialog& dialog)
{
    dialog.setInputMode(QInputDialog::TextInput);  // makes the entry field
    if (auto* edit = dialog.findChild<QLineEdit*>())
        new LengthGuard(dialog, edit);
}

}  // namespace rt
