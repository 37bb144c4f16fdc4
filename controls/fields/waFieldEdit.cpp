// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

// Checks every change the user makes. The line edit validates after it has applied a change, so
// the text before it comes from the edit's own record. A change written by program code leaves
// the edit unmodified and is taken as it is. Rather than refusing a change, which would leave
// the line edit no longer undoing later bad ones, the guard rewrites it: an insertion with a
// non-digit is dropped, a "元" (era year 1) in the field gives way to inserted digits, and
// digits are cut to the room left.
class TwaDigitGuard : public QValidator {
  public:
    explicit TwaDigitGuard(TwaFieldEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int& pos) const override {
        if (!edit_->isModified())
            return Acceptable;
        const QString& old = edit_->lastText_;
        qsizetype prefix = 0;
        while (prefix < old.size() && prefix < input.size() && old[prefix] == input[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < old.size() - prefix && suffix < input.size() - prefix &&
               old[old.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
        if (inserted.isEmpty())
            return Acceptable;
        const bool digits = std::all_of(inserted.begin(), inserted.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        if (digits) {
            // Typing over era year 1: the "元" goes, the digits stay.
            const qsizetype before = input.left(prefix).count(kGannen);
            const qsizetype after = input.right(suffix).count(kGannen);
            if (before + after > 0) {
                input = input.left(prefix).remove(kGannen) + inserted +
                        input.right(suffix).remove(kGannen);
                prefix -= before;
                suffix -= after;
                pos = static_cast<int>(prefix + inserted.size());
            }
        }
        const qsizetype room =
            std::max<qsizetype>(0, edit_->maxLength_ - (input.size() - inserted.size()));
        if (digits && inserted.size() <= room)
            return Acceptable;
        const QString kept = digits ? inserted.left(room) : QString();
        input = input.left(prefix) + kept + input.right(suffix);
        pos = static_cast<int>(prefix + kept.size());
        return Acceptable;
    }

  private:
    static constexpr QChar kGannen{0x5143};  // 元
    TwaFieldEdit* edit_;
};

TwaFieldEdit::TwaFieldEdit(QWidget* parent)
    : QLineEdit(parent), TwaFieldColours(this, QPalette::Base) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setValidator(new TwaDigitGuard(this));
    connect(this, &QLineEdit::textChanged, this, &TwaFieldEdit::TextChanged);
}

void TwaFieldEdit::SetMaxLength(int value) {
    maxLength_ = std::max(0, value);
    if (text().size() > maxLength_)
        setText(text().right(maxLength_));
}

QColor TwaFieldEdit::Color() const {
    return shown_.isValid() ? shown_ : FieldBackground(this);
}

void TwaFieldEdit::SetColor(const QColor& value) {
    ShowColor(QColor());
    SetBackground(value);
}

void TwaFieldEdit::ShowColor(const QColor& value) {
    // Writing the palette would resolve it against the parent's and send a palette change to
    // the edit; the focus moving from field to field would do that twice a move.
    const QColor shown = ShowsOwnBackground(palette(), value) ? QColor() : value;
    if (shown == shown_)
        return;
    shown_ = shown;
    update();
}

void TwaFieldEdit::initStyleOption(QStyleOptionFrame* option) const {
    QLineEdit::initStyleOption(option);
    if (painting_ && shown_.isValid())
        option->palette.setColor(QPalette::Base, shown_);
}

void TwaFieldEdit::paintEvent(QPaintEvent* event) {
    // Only the picture needs the shown background: the line edit asks for its style option far
    // more often, each time it places the caret.
    const QScopedValueRollback painting(painting_, true);
    QLineEdit::paintEvent(event);
}

void TwaFieldEdit::TextChanged(const QString& text) {
    // A refused change comes back as the old text: no change at all.
    if (text == lastText_)
        return;
    lastText_ = text;
    emit Changed();
}

void TwaFieldEdit::keyPressEvent(QKeyEvent* event) {
    if (isSignalConnected(QMetaMethod::fromSignal(&TwaFieldEdit::KeyPressed)))
        emit KeyPressed(event);
    else
        TypeKey(event);
}

void TwaFieldEdit::TypeKey(QKeyEvent* event) {
    // Erasing a word is no character a handler let through.
    if (event->matches(QKeySequence::DeleteStartOfWord) ||
        event->matches(QKeySequence::DeleteEndOfWord))
        return;
    QLineEdit::keyPressEvent(event);
}

void TwaFieldEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (wholeValueMenu_) {
        // The standard menu's items are known by their texts only.
        for (QAction* action : menu->actions()) {
            const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            const bool copy = text == QLineEdit::tr("&Copy");
            if (!copy && text != QLineEdit::tr("&Paste"))
                continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            action->setEnabled(copy ||
                               (!isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty()));
            connect(action, &QAction::triggered, this, [this, copy] {
                if (copy)
                    emit CopyRequested();
                else
                    emit PasteRequested();
            });
        }
    }
    menu->popup(event->globalPos());
}
