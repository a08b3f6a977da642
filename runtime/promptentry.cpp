#include "promptentry.h"

#include "app.h"
#include "errors.h"
#include "readerview.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>

#include <limits>

namespace rt {

namespace {

// The length as the refusal line counts it: characters, so that a pair of
// UTF-16 halves is one.
qsizetype characters(QStringView text)
{
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            ++pairs;
            ++i;
        }
    }
    return text.size() - pairs;
}

// Watches every way text gets into the field. Qt's own maximum length would
// cut a long paste silently, so the field has none, and whatever would make
// the text too long is refused before the line edit sees it: letting it in
// and undoing it costs the line edit a minute at 10 MB. A paste reads the
// clipboard once and is inserted here: the line edit would read it again,
// and a clipboard owner that does not answer would hold the prompt twice as
// long.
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
        return guarded([&] { return filter(watched, event); });
    }

private:
    bool filter(QObject* watched, QEvent* event)
    {
        if (watched != edit_ || edit_->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            auto* e = static_cast<QInputMethodEvent*>(event);
            const QString replaced = e->replacementLength() > 0
                ? edit_->text().mid(edit_->cursorPosition() + e->replacementStart(), e->replacementLength())
                : QString();
            return refused(characters(e->commitString()) - characters(replaced), EntryWay::Typed);
        }
        case QEvent::ContextMenu:
            contextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return dragOver(static_cast<QDragMoveEvent*>(event));
        case QEvent::DragLeave:
            dragRefused_ = false;
            return false;
        case QEvent::Drop:
            dragRefused_ = false;
            return drop(static_cast<QDropEvent*>(event));
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection()) {
                // Pastes the selection at the cursor, where the press put it.
                edit_->deselect();
                paste(QClipboard::Selection);
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool keyPress(QKeyEvent* e)
    {
        if (e->matches(QKeySequence::Paste)) {
            // As the line edit reads it: Ctrl+Shift+Insert pastes the selection.
            const bool selection = e->key() == Qt::Key_Insert
                && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                && QGuiApplication::clipboard()->supportsSelection();
            paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
            return true;
        }
        return typesText(e) && refused(characters(e->text()), EntryWay::Typed);
    }

    // As the line edit's own paste does it, in place of the selection and
    // as an undo step of its own, with the one read of the clipboard.
    void paste(QClipboard::Mode mode)
    {
        const QString text = QGuiApplication::clipboard()->text(mode);
        if ((text.isEmpty() && !edit_->hasSelectedText()) || refused(characters(text), EntryWay::Pasted))
            return;
        if (!edit_->hasSelectedText())
            endUndoStep();  // a selection made ended it, and a move would lose it
        edit_->insert(text);
        endUndoStep();
    }

    // The line edit ends the undo step being typed when its cursor moves,
    // and has no other public way to; a move there and back does it. Its
    // line control's signals are held meanwhile, so no screen reader hears
    // the cursor move.
    void endUndoStep()
    {
        if (edit_->text().isEmpty())
            return;
        QObject* control = nullptr;
        for (QObject* child : edit_->children()) {
            if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
                control = child;
        }
        const QSignalBlocker quiet(control);
        const int at = edit_->cursorPosition();
        edit_->setCursorPosition(at > 0 ? at - 1 : at + 1);
        edit_->setCursorPosition(at);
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
                connect(action, &QAction::triggered, this, [this] { guarded([this] { paste(QClipboard::Clipboard); }); });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    // A drop inserts at the drop point and keeps the selection, so the whole
    // dragged text counts. Text moved within the field leaves its length as
    // it was.
    bool dropRefused(const QDropEvent* e)
    {
        if (e->source() == edit_ && e->dropAction() == Qt::MoveAction)
            return false;
        return refused(characters(e->mimeData()->text()) + characters(edit_->selectedText()), EntryWay::Pasted);
    }

    // A drag whose text is too long is refused to its source while it is
    // over the field, so the source neither moves nor copies it. The text
    // is read once as the drag comes in; a drag of the field's own text is
    // judged at the drop, where its action is known.
    bool dragOver(QDragMoveEvent* e)
    {
        if (!e->mimeData()->hasText())
            return false;
        if (e->type() == QEvent::DragEnter)
            dragRefused_ = e->source() != edit_ && dropRefused(e);
        if (!dragRefused_)
            return false;
        e->setDropAction(Qt::IgnoreAction);
        e->ignore();
        return true;
    }

    bool drop(QDropEvent* e)
    {
        if (!e->mimeData()->hasText() || !dropRefused(e))
            return false;
        e->setDropAction(Qt::IgnoreAction);
        e->ignore();
        return true;
    }

    // Whether inserting `added` characters in place of the selection would
    // leave the field longer than it may be; if so, says why under the field.
    // A default longer than the limit is shown whole and may only shrink.
    bool refused(qsizetype added, EntryWay way)
    {
        const qsizetype now = characters(edit_->text());
        const qsizetype after = now - characters(edit_->selectedText()) + added;
        if (after <= std::max(kEntryLimit, now))
            return false;
        showNote(way);
        return true;
    }

    void showNote(EntryWay way)
    {
        if (!note_) {
            note_ = new QLabel(&dialog_);
            note_->setObjectName(QStringLiteral("refusal"));
            if (auto* box = qobject_cast<QBoxLayout*>(dialog_.layout()))
                box->insertWidget(box->indexOf(edit_) + 1, note_);
        }
        note_->setText(entryRefusal(way, kEntryLimit));
        note_->show();
        announce(note_, note_->text());  // the focus stays in the field, where a screen reader listens
    }

    QInputDialog& dialog_;
    QLineEdit* edit_;
    QLabel* note_ = nullptr;
    bool dragRefused_ = false;  // the drag now over the field
};

}  // namespace

void limitEntryLength(QInputDialog& dialog)
{
    dialog.setInputMode(QInputDialog::TextInput);  // makes the entry field
    if (auto* edit = dialog.findChild<QLineEdit*>())
        new LengthGuard(dialog, edit);
}

}  // namespace rt
