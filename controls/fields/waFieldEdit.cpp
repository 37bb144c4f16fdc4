// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldEdit.h"
#include "waFieldEdit_p.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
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
    TwaDigitGuard(TwaFieldEdit* edit, const TwaFieldEditPrivate& d)
        : QValidator(edit), edit_(edit), d_(d) {}

    State validate(QString& input, int& pos) const override {
        if (!edit_->isModified())
            return Acceptable;
        const QString& old = d_.lastText;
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
            std::max<qsizetype>(0, d_.maxLength - (input.size() - inserted.size()));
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
    const TwaFieldEditPrivate& d_;
};

TwaFieldEdit::TwaFieldEdit(QWidget* parent)
    : QLineEdit(parent), d(std::make_unique<TwaFieldEditPrivate>(this)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setValidator(new TwaDigitGuard(this, *d));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A refused change comes back as the old text: no change at all.
        if (text == d->lastText)
            return;
        d->lastText = text;
        if (d->TellListener(this, [this](TwaFieldEditListener& l) { l.EditTextChanged(this); }))
            emit Changed();
    });
    d->toldColor = Color();
}

TwaFieldEdit::~TwaFieldEdit() = default;

int TwaFieldEdit::MaxLength() const {
    return d->maxLength;
}

void TwaFieldEdit::SetMaxLength(int value) {
    d->maxLength = std::max(0, value);
    if (text().size() > d->maxLength)
        setText(text().right(d->maxLength));
}

bool TwaFieldEdit::WholeValueMenu() const {
    return d->wholeValueMenu;
}

void TwaFieldEdit::SetWholeValueMenu(bool value) {
    if (value == d->wholeValueMenu)
        return;
    d->wholeValueMenu = value;
    emit wholeValueMenuChanged(value);
}

bool TwaFieldEdit::ControlKeys() const {
    return d->controlKeys;
}

void TwaFieldEdit::SetControlKeys(bool value) {
    if (value == d->controlKeys)
        return;
    d->controlKeys = value;
    emit controlKeysChanged(value);
}

QColor TwaFieldEdit::Color() const {
    return d->shown.isValid() ? d->shown : FieldBackground(this);
}

void TwaFieldEdit::SetColor(const QColor& value) {
    ShowColor(QColor());
    d->SetBackground(value);
}

void TwaFieldEdit::ShowColor(const QColor& value) {
    // Writing the palette would resolve it against the parent's and send a palette change to
    // the edit; the focus moving from field to field would do that twice a move.
    const QColor shown = ShowsOwnBackground(palette(), value) ? QColor() : value;
    if (shown == d->shown)
        return;
    d->shown = shown;
    update();
    if (Color() != d->toldColor) {
        d->toldColor = Color();
        emit colorChanged(d->toldColor);
    }
}

void TwaFieldEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && Color() != d->toldColor) {
        d->toldColor = Color();
        emit colorChanged(d->toldColor);
    }
}

void TwaFieldEdit::initStyleOption(QStyleOptionFrame* option) const {
    QLineEdit::initStyleOption(option);
    if (d->painting && d->shown.isValid())
        option->palette.setColor(QPalette::Base, d->shown);
}

void TwaFieldEdit::paintEvent(QPaintEvent* event) {
    // Only the picture needs the shown background: the line edit asks for its style option far
    // more often, each time it places the caret.
    const QScopedValueRollback painting(d->painting, true);
    QLineEdit::paintEvent(event);
}

bool TwaFieldEdit::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::MouseButtonRelease)
        return QLineEdit::event(event);
    Qt::FocusReason reason = Qt::OtherFocusReason;
    bool click = false;
    if (type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        click = mouse->button() == Qt::LeftButton && rect().contains(mouse->position().toPoint());
    } else {
        reason = static_cast<QFocusEvent*>(event)->reason();
    }
    // A receiver of what the edit tells may delete it: nothing of it is touched afterwards.
    const QPointer<TwaFieldEdit> alive(this);
    const bool result = QLineEdit::event(event);
    if (!alive)
        return result;
    if (type == QEvent::MouseButtonRelease) {
        if (click &&
            d->TellListener(this, [this](TwaFieldEditListener& l) { l.EditClicked(this); }))
            emit Clicked();
    } else {
        const bool entered = type == QEvent::FocusIn;
        if (d->TellListener(
                this, [&](TwaFieldEditListener& l) { l.EditFocusMoved(this, entered, reason); }))
            emit FocusMoved(entered, reason);
    }
    return result;
}

void TwaFieldEdit::keyPressEvent(QKeyEvent* event) {
    if (!d->controlKeys)
        TypeKey(event);
    else if (d->TellListener(this, [&](TwaFieldEditListener& l) { l.EditKeyPressed(this, event); }))
        emit KeyPressed(event);
}

void TwaFieldEdit::TypeKey(QKeyEvent* event) {
    // Erasing a word is no character a handler let through.
    if (event->matches(QKeySequence::DeleteStartOfWord) ||
        event->matches(QKeySequence::DeleteEndOfWord))
        return;
    QLineEdit::keyPressEvent(event);
}

bool TwaFieldEdit::TypeCharacter(QChar c) {
    if (c == QChar(27))
        return false;
    if (c == QChar(8))
        backspace();
    else
        insert(QString(c));
    return true;
}

void TwaFieldEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (!d->TellListener(this, [this](TwaFieldEditListener& l) { l.EditContextMenuOpening(this); }))
        return;
    const QPointer<TwaFieldEdit> alive(this);
    emit ContextMenuOpening();
    if (!alive)
        return;
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (d->wholeValueMenu) {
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
                if (!d->TellListener(this, [&](TwaFieldEditListener& l) {
                        if (copy)
                            l.EditCopyRequested(this);
                        else
                            l.EditPasteRequested(this);
                    }))
                    return;
                if (copy)
                    emit CopyRequested();
                else
                    emit PasteRequested();
            });
        }
    }
    menu->popup(event->globalPos());
}
