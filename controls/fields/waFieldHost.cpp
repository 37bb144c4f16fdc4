#include "waFieldHost.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

#include "abort.h"
#include "date_time.h"
#include "era_calendar.h"
#include "waDateEditLabel.h"
#include "waFieldEdit.h"
#include "waFieldPalette.h"
#include "waFocusTracker.h"
#include "waMessageBox.h"

namespace {

const QColor kCaptionBackground(228, 228, 228);

// A copy of a font that a child keeps: a later change of the control's font does not reach it.
QFont Detached(QFont font) {
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void CopyFontSize(QFont& to, const QFont& from) {
    if (from.pixelSize() > 0)
        to.setPixelSize(from.pixelSize());
    else
        to.setPointSizeF(from.pointSizeF());
}

// The characters a key types, as a character message would carry them: Ctrl with a letter
// types its control character, Alt alone types nothing, Delete types nothing, and Enter,
// Backspace, Escape and Tab type their control characters even where the event carries no
// text. Everything else is the event's text, whatever its key code says.
QString TypedCharacters(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const int key = event.key();
    if (ctrl && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QString(QChar(key - Qt::Key_A + 1));
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return QString(QChar(10));
        return {};
    }
    if (alt && !ctrl)
        return {};
    const QString text = event.text();
    if (text == QString(QChar(127)))
        return {};
    if (!text.isEmpty())
        return text;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QString(QChar(13));
        case Qt::Key_Backspace:
            return QString(QChar(8));
        case Qt::Key_Escape:
            return QString(QChar(27));
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return QString(QChar(9));
        default:
            return {};
    }
}

// The control for assistive technology: a group of its shown fields, in keyboard order, without
// the unit captions, whose text is in the fields' names.
class TwaFieldHostAccessible : public QAccessibleWidget {
  public:
    explicit TwaFieldHostAccessible(QWidget* host)
        : QAccessibleWidget(host, QAccessible::Grouping) {}

    int childCount() const override { return static_cast<int>(Fields().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> fields = Fields();
        if (index < 0 || index >= static_cast<int>(fields.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(fields[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        const std::vector<QWidget*> fields = Fields();
        const auto at = std::find(fields.begin(), fields.end(), child->object());
        return at == fields.end() ? -1 : static_cast<int>(at - fields.begin());
    }

  private:
    std::vector<QWidget*> Fields() const {
        std::vector<QWidget*> fields;
        for (QObject* child : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && !w->isHidden() && !qobject_cast<TwaDateEditLabel*>(w) && !w->isWindow())
                fields.push_back(w);
        }
        return fields;
    }
};

QAccessibleInterface* HostAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TwaFieldHost") && object && object->isWidgetType())
        return new TwaFieldHostAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// Whether a key with its modifiers is one of the platform's bindings of a standard action.
bool IsStandardKey(int key, Qt::KeyboardModifiers modifiers, QKeySequence::StandardKey action) {
    const QKeySequence pressed(
        QKeyCombination(modifiers & ~Qt::KeypadModifier, static_cast<Qt::Key>(key)));
    return QKeySequence::keyBindings(action).contains(pressed);
}

bool InsideComboBox(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<QComboBox*>(w))
            return true;
    }
    return false;
}

}  // namespace

TwaFieldHost::TwaFieldHost(QWidget* parent, TwaFieldHostTraits traits, wa::EraEditValue& value)
    : TwaEnumGuard(parent), traits_(traits), valueCore_(value) {
    // The control's own widget is never a tab stop; SetFocus on it passes the focus on.
    setFocusPolicy(Qt::NoFocus);
    static const bool accessible = [] {
        QAccessible::installFactory(HostAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    focusSerial_ = TwaFocusTracker::Instance().NextSerial();
    ResizeScope resizing(*this);
    SetLayoutSize(size());
}

TwaFieldHost::~TwaFieldHost() {
    // The children outlive this part of the control; whatever Qt still tells them while they
    // go must not reach it.
    built_ = false;
    if (inside_)
        TwaFocusTracker::Instance().SetEntered(this, false);
    for (const Field& f : fields_) {
        if (f.widget) {
            disconnect(f.widget, nullptr, this, nullptr);
            f.widget->removeEventFilter(this);
        }
    }
}

void TwaFieldHost::SetDisableColor(const QColor& value) {
    if (value == FDisableColor)
        return;
    FDisableColor = value;
    ApplyEnabledColors();
    emit DisableColorChanged();
}

void TwaFieldHost::SetDisableFontColor(const QColor& value) {
    if (value == FDisableFontColor)
        return;
    FDisableFontColor = value;
    ApplyEnabledColors();
    emit DisableFontColorChanged();
}

void TwaFieldHost::SetColor(const QColor& value) {
    if (value == FColor)
        return;
    FColor = value;
    ApplyEnabledColors();
    emit ColorChanged();
}

void TwaFieldHost::SetTabStop(bool value) {
    const bool changed = value != FTabStop;
    FTabStop = value;
    setFocusPolicy(Qt::NoFocus);
    SetFieldsTabStop(value);
    if (changed)
        emit TabStopChanged();
}

void TwaFieldHost::SetCanEmpty(bool value) {
    if (value == CanEmpty())
        return;
    // Empty fields read as a fault or as an empty value.
    valueCore_.SetCanEmpty(value);
    FieldsChanged();
    Announce();
    emit CanEmptyChanged();
}

void TwaFieldHost::SetGengo(bool value) {
    // The new form is stored before the validation, which may end in the abort.
    ChangingSetting([this] { return Gengo(); }, &TwaFieldHost::GengoChanged,
                    [&] {
                        FieldsChanged();
                        valueCore_.SetGengo(value);
                    });
}

void TwaFieldHost::SetShowGannen(bool value) {
    if (value == ShowGannen())
        return;
    // A year field showing era year 1 is written again; "元" reads differently.
    RunSetting([&] {
        valueCore_.SetShowGannen(value);
        FieldsChanged();
    });
    emit ShowGannenChanged();
}

void TwaFieldHost::SetDisplayError(bool value) {
    const bool old = DisplayError();
    valueCore_.SetDisplayError(value);
    if (DisplayError() != old)
        emit DisplayErrorChanged();
}

void TwaFieldHost::SetReadOnly(bool value) {
    const bool changed = value != FReadOnly;
    FReadOnly = value;
    for (const Field& f : fields_) {
        if (auto* edit = qobject_cast<TwaFieldEdit*>(f.widget))
            edit->setReadOnly(value);
        else if (auto* box = qobject_cast<TwaFieldCombo*>(f.widget)) {
            box->SetLocked(value);
            if (value)
                box->hidePopup();
        }
    }
    if (changed)
        emit ReadOnlyChanged();
}

void TwaFieldHost::SetFieldsTabStop(bool value) {
    const Qt::FocusPolicy policy = value ? Qt::StrongFocus : Qt::ClickFocus;
    for (const Field& f : fields_) {
        if (f.widget && f.widget->focusPolicy() != policy)
            f.widget->setFocusPolicy(policy);
    }
}

void TwaFieldHost::SetEditEmpty() {
    RunOperation([this] { valueCore_.SetEditEmpty(); });
}

bool TwaFieldHost::Validate() noexcept {
    return wa::DropAbort([this] { RunOperation([this] { valueCore_.ValidateForRead(); }); });
}

bool TwaFieldHost::LeaveOperation() {
    --operations_;
    const bool aborted = handlerAborted_;
    if (operations_ == 0)
        handlerAborted_ = false;
    return aborted;
}

void TwaFieldHost::FieldTextChanged(QWidget* field) {
    for (Field& f : fields_) {
        if (f.widget == field && f.edit)
            f.text = f.edit->text().toStdString();
    }
    FieldsChanged();
    if (operations_ == 0) {
        // The user's edit, or program code writing the child itself: the value signals follow.
        const QPointer<TwaFieldHost> alive(this);
        wa::DropAbort([&] { FieldChange(field); });
        if (alive)
            Announce();
        return;
    }
    if (handlerAborted_)
        return;
    const QPointer<TwaFieldHost> alive(this);
    if (!wa::DropAbort([&] { FieldChange(field); }) && alive)
        handlerAborted_ = true;
}

void TwaFieldHost::SetReading(bool reading) {
    reading_ = reading;
    valueCore_.SetReading(reading);
}

void TwaFieldHost::Loaded() {
    SetReading(false);
    FieldsChanged();
    Announce();
}

void TwaFieldHost::Announce() {
    if (changing_ > 0 || operations_ > 0 || !built_ || reading_ || Designing())
        return;
    AnnounceRecord();
    if (!fieldsChanged_)
        return;
    fieldsChanged_ = false;
    const bool empty = IsEmpty();
    if (empty != toldEmpty_) {
        toldEmpty_ = empty;
        emit IsEmptyChanged();
    }
    AnnounceValue();
}

// ---- wa::EditFields ----

QWidget* TwaFieldHost::FieldWidget(int field) const {
    if (field < 0 || field >= static_cast<int>(fields_.size()))
        return nullptr;
    return fields_[field].widget;
}

const TwaFieldHost::Field* TwaFieldHost::FieldAt(int field) const {
    if (field < 0 || field >= static_cast<int>(fields_.size()))
        return nullptr;
    return &fields_[field];
}

std::string TwaFieldHost::Text(int field) const {
    const Field* f = FieldAt(field);
    if (f && f->edit)
        return f->text;
    if (f && f->box)
        return f->box->currentIndex() >= 0 ? f->box->currentText().toStdString() : std::string();
    return {};
}

void TwaFieldHost::SetText(int field, const std::string& text) {
    // The same text is not written again: the caret, the selection and the undo history stay
    // as they are, and no change fires.
    const Field* f = FieldAt(field);
    if (f && f->edit && f->text != text)
        f->edit->setText(QString::fromStdString(text));
}

bool TwaFieldHost::IsVisible(int field) const {
    QWidget* w = FieldWidget(field);
    return w && !w->isHidden();
}

int TwaFieldHost::ItemIndex(int field) const {
    const Field* f = FieldAt(field);
    return f && f->box ? f->box->currentIndex() : -1;
}

void TwaFieldHost::SetItemIndex(int field, int index) {
    const Field* f = FieldAt(field);
    TwaFieldCombo* box = f ? f->box : nullptr;
    if (!box)
        return;
    const int before = box->currentIndex();
    box->SetIndexQuietly(index);
    if (box->currentIndex() != before)
        FieldsChanged();
}

void TwaFieldHost::SetItems(int field, const std::vector<std::string>& items) {
    auto* box = qobject_cast<TwaFieldCombo*>(FieldWidget(field));
    if (!box)
        return;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        texts.append(QString::fromStdString(item));
    // The fields start with no selection.
    box->SetItems(texts);
    FieldsChanged();
}

bool TwaFieldHost::CanTakeFocus(const QWidget* widget) {
    return widget && !widget->isHidden() && widget->isEnabled();
}

void TwaFieldHost::FocusField(std::optional<int> field) {
    if (!isEnabled() || isHidden() || Designing())
        return;
    if (field) {
        QWidget* w = FieldWidget(*field);
        if (CanTakeFocus(w))
            w->setFocus(Qt::OtherFocusReason);
    } else {
        for (int candidate : firstFocus_) {
            QWidget* w = FieldWidget(candidate);
            if (CanTakeFocus(w)) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    SetFocused(true);
}

// ---- building ----

void TwaFieldHost::BuildIfParented() {
    if (built_ || !parentWidget())
        return;
    built_ = true;
    InstallDefaultMessageSink();
    FColor = Qt::white;
    BuildChildren();
}

void TwaFieldHost::RegisterField(int field, QWidget* widget, bool coloured) {
    if (field >= static_cast<int>(fields_.size()))
        fields_.resize(field + 1);
    fields_[field] = Field{widget,
                           qobject_cast<TwaFieldEdit*>(widget),
                           qobject_cast<TwaFieldCombo*>(widget),
                           coloured,
                           {}};
    widget->setFocusPolicy(Qt::StrongFocus);
}

TwaFieldCombo* TwaFieldHost::InitCombo(int field, const QString& name, bool coloured) {
    auto* box = new TwaFieldCombo(this);
    box->setObjectName(name);
    box->setFont(Detached(font()));
    box->move(0, box->y());
    RegisterField(field, box, coloured);
    // The item is drawn in the closed drop-down's face, so the drop-down is higher than an
    // item by the face's frame.
    DefHeightItemHeightCombo = box->FaceFrameHeight();
    connect(box, &TwaFieldCombo::Chosen, this,
            [this, box] { wa::DropAbort([&] { FieldChosen(box); }); });
    connect(box, &TwaFieldCombo::ListOpening, this,
            [this, box] { wa::DropAbort([&] { ComboDropDown(box); }); });
    connect(box, &TwaFieldCombo::ItemPainting, this,
            [this, box](QPainter* painter, int index, QRect rect, TwaComboItemState state) {
                wa::DropAbort([&] { ComboDrawItem(box, *painter, index, rect, state); });
            });
    connect(box, &TwaFieldCombo::KeyPressed, this, [this, box](QKeyEvent* event) {
        HandleFieldKey(
            box, event,
            [box, event](QChar c) {
                if (c == QChar(27))
                    return false;
                // A list has nothing to erase; another character a handler let through
                // searches the items as usual.
                if (c != QChar(8)) {
                    QKeyEvent typed(event->type(), Qt::Key_unknown, Qt::NoModifier, QString(c));
                    box->TypeKey(&typed);
                }
                return true;
            },
            [box](QKeyEvent* key) { box->TypeKey(key); });
    });
    connect(box, &TwaFieldCombo::ListKeyPressed, this,
            [this, box](QKeyEvent* event, bool* eaten) { *eaten = ListKey(box, event); });
    // Focus changes and the wheel turns the control swallows: see eventFilter.
    box->installEventFilter(this);
    return box;
}

TwaFieldEdit* TwaFieldHost::InitFieldEdit(int field, const QString& name) {
    auto* edit = new TwaFieldEdit(this);
    edit->setObjectName(name);
    edit->setFont(Detached(font()));
    edit->SetColor(FColor);
    edit->SetMaxLength(2);
    RegisterField(field, edit, true);
    connect(edit, &TwaFieldEdit::Changed, this, [this, edit] { FieldTextChanged(edit); });
    connect(edit, &TwaFieldEdit::KeyPressed, this, [this, edit](QKeyEvent* event) {
        // Only the characters that survived the handlers go in; a key that types nothing does
        // nothing more, so no shortcut such as Ctrl+V runs.
        HandleFieldKey(
            edit, event,
            [edit](QChar c) {
                if (c == QChar(27))
                    return false;
                if (c == QChar(8))
                    edit->backspace();
                else
                    edit->insert(QString(c));
                return true;
            },
            [edit](QKeyEvent* key) { edit->TypeKey(key); });
    });
    // Focus changes, clicks and the context menu: see eventFilter.
    edit->installEventFilter(this);
    return edit;
}

TwaDateEditLabel* TwaFieldHost::InitUnitLabel(const QString& name, const QString& text) {
    auto* label = new TwaDateEditLabel(this);
    label->setObjectName(name);
    label->setFont(Detached(font()));
    label->SetColor(kCaptionBackground);
    label->SetText(text);
    label->setFocusPolicy(Qt::NoFocus);
    label->SetwaDate(this);
    return label;
}

void TwaFieldHost::SetCommonDefaults() {
    FDisableColor = QColor(128, 128, 128);
    FDisableFontColor = Qt::white;
    FDropDownKey = true;
    FEnterNext = true;
    FExitCheck = false;
    FFocusedColor = QColor(0, 255, 255);
    FTabStop = true;
    FSpinKeys = false;
    FReadOnly = false;
}

// ---- Qt's date types ----

QDateTime TwaFieldHost::QtDateTime(wa::TDateTime value) {
    const auto date = wa::DecodeDate(value);
    const auto time = wa::DecodeTime(value);
    if (!date || !time)
        return {};
    return QDateTime(QDate(date->year, date->month, date->day),
                     QTime(time->hour, time->minute, time->second, time->millisecond));
}

wa::TDateTime TwaFieldHost::Serial(const QDateTime& value) {
    const QDateTime local = value.toLocalTime();
    // Day 0 of the serials is 1899-12-30.
    const double day =
        static_cast<double>(local.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay());
    return wa::CombineDateTime(day, local.time().msecsSinceStartOfDay() / 86400000.0);
}

// ---- layout ----

void TwaFieldHost::SetLayoutSize(QSize size) {
    if (!fgResize)
        return;
    layoutSize_ = size;
    setFixedSize(size);
}

QColor TwaFieldHost::FontColor() const {
    return palette().color(QPalette::WindowText);
}

void TwaFieldHost::ReadBounds(std::span<QWidget* const> children, std::span<wa::Bounds> bounds) {
    for (std::size_t i = 0; i < children.size() && i < bounds.size(); ++i) {
        const QRect g = children[i]->geometry();
        bounds[i] = wa::Bounds{g.x(), g.y(), g.width(), g.height()};
    }
}

void TwaFieldHost::PlaceFields(std::span<QWidget* const> children,
                               std::span<const wa::ChildPlacement> placements) {
    // The fields shown decide how they read.
    FieldsChanged();
    for (std::size_t i = 0; i < children.size() && i < placements.size(); ++i) {
        const wa::Bounds& b = placements[i].bounds;
        PlaceField(children[i], QRect(b.left, b.top, b.width, b.height), placements[i].visible);
    }
    // Placing gave the fields the control's text colour; a disabled control keeps showing its
    // disabled colours.
    if (!isEnabled())
        ApplyEnabledColors();
}

void TwaFieldHost::PlaceField(QWidget* child, const QRect& bounds, bool visible) {
    if (!visible) {
        child->setGeometry(child->x(), child->y(), 0, child->height());
        child->hide();
        return;
    }
    const QFont own = font();
    if (auto* box = qobject_cast<TwaFieldCombo*>(child)) {
        QFont f = box->font();
        CopyFontSize(f, own);
        box->setFont(Detached(f));
        SetFieldFontColor(box, FontColor());
        box->SetItemHeight(bounds.height() - DefHeightItemHeightCombo);
    } else if (auto* edit = qobject_cast<TwaFieldEdit*>(child)) {
        edit->setFont(Detached(own));
        SetFieldFontColor(edit, FontColor());
    } else if (auto* label = qobject_cast<TwaDateEditLabel*>(child)) {
        QFont f = label->font();
        CopyFontSize(f, own);
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        label->setFont(Detached(f));
        SetFieldFontColor(label, Qt::black);
    }
    child->setGeometry(bounds);
    child->show();
}

void TwaFieldHost::NameFields(std::span<const NamedField> fields, const QString& name) {
    QStringList shown;
    for (const NamedField& f : fields) {
        if (f.field->accessibleName() != f.name)
            f.field->setAccessibleName(f.name);
        if (!f.field->isHidden())
            shown << f.name;
    }
    const QString description = shown.join(QStringLiteral("、"));
    if (accessibleName().isEmpty() || accessibleName() == givenName_) {
        givenName_ = name;
        if (accessibleName() != name)
            setAccessibleName(name);
    }
    if (accessibleDescription().isEmpty() || accessibleDescription() == givenDescription_) {
        givenDescription_ = description;
        if (accessibleDescription() != description)
            setAccessibleDescription(description);
    }
}

// ---- colours ----

void TwaFieldHost::ApplyEnabledColors() {
    if (!built_)
        return;
    const bool enabled = isEnabled();
    for (const Field& f : fields_) {
        if (auto* box = qobject_cast<TwaFieldCombo*>(f.widget))
            box->setEnabled(enabled);
        if (!f.coloured || !f.widget)
            continue;
        // An edit's focus colour gives way too.
        if (auto* edit = qobject_cast<TwaFieldEdit*>(f.widget))
            edit->SetColor(enabled ? FColor : FDisableColor);
        else
            SetFieldBackground(f.widget, enabled ? FColor : FDisableColor);
        SetFieldFontColor(f.widget, enabled ? FontColor() : FDisableFontColor);
        f.widget->update();
    }
}

// ---- Qt entry points of the control itself ----

bool TwaFieldHost::event(QEvent* e) {
    // While the control's own widget holds the focus (no field could take it), Tab stays here
    // instead of moving the focus on.
    if (e->type() == QEvent::KeyPress && hasFocus()) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            e->accept();
            return true;
        }
    }
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::ParentChange)
        wa::DropAbort([&] { BuildIfParented(); });
    return result;
}

void TwaFieldHost::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    wa::DropAbort([&] {
        // The text colour of the control's font is its palette's.
        if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)
            RunSetting([this] { ArrangeFields(false); });
        else if (e->type() == QEvent::EnabledChange)
            ApplyEnabledColors();
    });
}

void TwaFieldHost::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Size limits written from outside (setMinimumSize, setFixedWidth …) resize the widget
    // without asking; the control takes back the size of its own layout.
    wa::DropAbort([&] {
        if (!fgResize && size() != layoutSize_) {
            ResizeScope resizing(*this);
            setFixedSize(layoutSize_);
        }
    });
}

void TwaFieldHost::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    wa::DropAbort([&] {
        if (built_)
            FocusField(std::nullopt);
    });
}

void TwaFieldHost::wheelEvent(QWheelEvent* e) {
    bool swallow = false;
    wa::DropAbort([&] { swallow = SwallowsWheel(); });
    if (swallow)
        e->accept();
    else
        QWidget::wheelEvent(e);
}

// The fields' focus changes, clicks, context menus and wheel turns. A focus change or a click is
// handled after the field's own handling, as a handler of a derived widget would be: the field
// gets the event first, here.
bool TwaFieldHost::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QWidget*>(watched);
    auto* edit = qobject_cast<TwaFieldEdit*>(watched);
    auto* box = edit ? nullptr : qobject_cast<TwaFieldCombo*>(watched);
    if (!field || (!edit && !box) || field->parentWidget() != this)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            watched->event(event);
            wa::DropAbort([&] {
                if (event->type() == QEvent::FocusIn)
                    FieldFocusIn(field, reason);
                else
                    FieldFocusOut(field, reason);
            });
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (!edit)
                break;
            auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = mouse->button() == Qt::LeftButton &&
                               edit->rect().contains(mouse->position().toPoint());
            const QPointer<TwaFieldEdit> alive(edit);
            watched->event(event);
            if (click && alive)
                wa::DropAbort([&] { FieldClick(edit); });
            return true;
        }
        case QEvent::ContextMenu:
            if (edit) {
                const bool whole = CopiesWholeValue();
                if (whole && !edit->WholeValueMenu()) {
                    connect(edit, &TwaFieldEdit::CopyRequested, this,
                            [this, edit] { wa::DropAbort([&] { CopyFrom(edit); }); });
                    connect(edit, &TwaFieldEdit::PasteRequested, this,
                            [this, edit] { wa::DropAbort([&] { PasteInto(edit); }); });
                } else if (!whole && edit->WholeValueMenu()) {
                    disconnect(edit, &TwaFieldEdit::CopyRequested, this, nullptr);
                    disconnect(edit, &TwaFieldEdit::PasteRequested, this, nullptr);
                }
                edit->SetWholeValueMenu(whole);
            }
            break;
        case QEvent::Wheel:
            if (box) {
                bool swallow = false;
                wa::DropAbort([&] { swallow = SwallowsWheel(); });
                if (swallow) {
                    event->accept();
                    return true;
                }
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// Keys typed while a drop-down's list is open reach its view; they go through the same
// handlers as on the closed drop-down, with the drop-down as sender. Returns true when the view
// must not see the key.
bool TwaFieldHost::ListKey(TwaFieldCombo* box, QKeyEvent* event) {
    // A plain Tab is the window's navigation, as on the closed drop-down: the list closes with
    // the highlighted item chosen, and the focus moves on in the form's order.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool backward =
            event->key() == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier);
        wa::DropAbort([&] {
            box->CloseList();
            PostTab(box, backward);
        });
        return true;
    }
    bool eaten = true;
    wa::DropAbort([&] {
        const RoutedKey routed = RouteKey(box, *event);
        if (routed.typed) {
            for (QChar c : routed.passed) {
                if (c == QChar(27))
                    eaten = false;
                else if (c != QChar(8))
                    box->view()->keyboardSearch(QString(c));
            }
        } else if (routed.key == event->key()) {
            eaten = false;
        } else if (routed.key != 0) {
            QKeyEvent changed(event->type(), routed.key, event->modifiers(), QString(),
                              event->isAutoRepeat());
            box->ForwardToList(&changed);
        }
    });
    return eaten;
}

bool TwaFieldHost::SwallowsWheel() const {
    return traits_.swallowWheelOnCombo && InsideComboBox(QApplication::focusWidget());
}

void TwaFieldHost::FocusChanged(QWidget* now) {
    wa::DropAbort([&] {
        if (!built_)
            return;
        if (now && (now == this || isAncestorOf(now))) {
            if (!inside_) {
                inside_ = true;
                TwaFocusTracker::Instance().SetEntered(this, true);
                exitCheckPending_ = false;
                if (FOnEnter)
                    FOnEnter(this);
                emit entered();
            }
            return;
        }
        // A window losing activation or another window taking the focus, such as a message
        // box, is no exit; the focus going to no widget while this window stays active (the
        // control disabled, the focus cleared) is one.
        const bool left =
            now ? now->window() == window() : QApplication::activeWindow() == window();
        if (inside_ && left) {
            inside_ = false;
            TwaFocusTracker::Instance().SetEntered(this, false);
            DoExit();
        }
    });
}

// ---- field focus ----

void TwaFieldHost::FieldFocusIn(QWidget* field, Qt::FocusReason reason) {
    // The field's own list opening and closing, or its window coming back, is no entering.
    if (reason == Qt::PopupFocusReason || entered_ == field)
        return;
    // A field that lost the focus with its window (a message box opening) and was then left
    // for another, as a fault report does, had no exit of its own.
    if (QWidget* previous = entered_)
        FieldExit(previous);
    entered_ = field;
    FieldEnter(field);
}

void TwaFieldHost::FieldFocusOut(QWidget* field, Qt::FocusReason reason) {
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    // A drop-down's open list takes the focus into the drop-down's own popup.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w == field)
            return;
    }
    if (entered_ == field)
        entered_ = nullptr;
    FieldExit(field);
}

void TwaFieldHost::FieldEnter(QWidget* Sender) {
    fgTabStop = FTabStop;
    if (!FTabStop)
        SetFieldsTabStop(true);
    if (auto* box = qobject_cast<TwaFieldCombo*>(Sender)) {
        // A list without an edit has no text to select.
        if (!box->isHidden()) {
            if (!box->hasFocus())
                box->setFocus();
            box->SetColor(FFocusedColor);
        }
    } else if (auto* edit = qobject_cast<TwaFieldEdit*>(Sender)) {
        if (!edit->hasFocus())
            edit->setFocus();
        edit->ShowColor(FFocusedColor);
        // Moving the caret or the selection tells the input method and assistive technology: a
        // field that already shows what entering gives it is left as it is.
        const qsizetype length = edit->text().size();
        if (FAutoSelect) {
            if (edit->selectionLength() != length || edit->cursorPosition() != length)
                edit->selectAll();
        } else if (edit->hasSelectedText() || edit->cursorPosition() != 0) {
            edit->deselect();
            edit->setCursorPosition(0);
        }
    }
    if (traits_.enterSetsFocused)
        SetFocused(true);
}

void TwaFieldHost::FieldExit(QWidget* Sender) {
    if (auto* box = qobject_cast<TwaFieldCombo*>(Sender))
        box->SetColor(FColor);
    else if (auto* edit = qobject_cast<TwaFieldEdit*>(Sender))
        edit->ShowColor(FColor);
}

void TwaFieldHost::DoExit() {
    if (FOnExit)
        FOnExit(this);
    emit exited();
    if (!FExitCheck || Designing()) {
        FinishExit();
        return;
    }
    // The check may show a message box, which runs the program's events: it must not run
    // inside the focus change that brought the control here, which Qt is still delivering.
    if (exitCheckPending_)
        return;
    exitCheckPending_ = true;
    QMetaObject::invokeMethod(this, &TwaFieldHost::RunExitCheck, Qt::QueuedConnection);
}

void TwaFieldHost::RunExitCheck() {
    // Dropped once the focus is back inside: there is nothing left to check.
    if (!std::exchange(exitCheckPending_, false))
        return;
    wa::DropAbort([this] {
        // A failed check reports, puts the focus back on the field at fault and aborts: the
        // control stays entered and its tab stops stay as they are.
        RunOperation([this] { valueCore_.ValidateInput(); });
        FinishExit();
    });
}

void TwaFieldHost::FinishExit() {
    // Entering lifted the fields' tab stops only on a control that is no tab stop; a tab stop
    // whose setting stayed has its fields as the exit would leave them.
    if (!fgTabStop || fgTabStop != FTabStop)
        SetTabStop(fgTabStop);
    SetFocused(false);
}

// ---- keys ----

void TwaFieldHost::HandleFieldKey(QWidget* field, QKeyEvent* event,
                                  const std::function<bool(QChar)>& typeChar,
                                  const std::function<void(QKeyEvent*)>& widgetKey) {
    event->accept();
    bool passOn = false;
    wa::DropAbort([&] {
        const RoutedKey routed = RouteKey(field, *event);
        if (routed.typed) {
            for (QChar c : routed.passed) {
                // A read-only field takes no character; Escape still goes on to the window.
                if (!FReadOnly || c == QChar(27))
                    passOn = !typeChar(c) || passOn;
            }
        } else if (routed.key == event->key()) {
            widgetKey(event);
            passOn = !event->isAccepted();
        } else if (routed.key != 0) {
            QKeyEvent changed(event->type(), routed.key, event->modifiers(), QString(),
                              event->isAutoRepeat());
            widgetKey(&changed);
            passOn = !changed.isAccepted();
        }
    });
    event->setAccepted(!passOn);
}

TwaFieldHost::RoutedKey TwaFieldHost::RouteKey(QWidget* field, const QKeyEvent& event) {
    RoutedKey routed{event.key(), false, {}};
    FieldKeyDown(field, routed.key, event.modifiers());
    const QString typed = TypedCharacters(event);
    routed.typed = !typed.isEmpty();
    for (QChar c : typed) {
        QChar key = c;
        FieldKeyPress(field, key);
        if (key != QChar(0))
            routed.passed += key;
    }
    return routed;
}

void TwaFieldHost::FieldKeyPress(QWidget* Sender, QChar& Key) {
    if (FOnKeyPress)
        FOnKeyPress(Sender, Key);
    if (Key != QChar(0))
        emit keyPressed(Sender, Key);
    const char16_t c = Key.unicode();
    if (c == 13) {
        Key = QChar(0);
    } else if (qobject_cast<TwaFieldEdit*>(Sender)) {
        if (!((c >= u'0' && c <= u'9') || c == 8 || c == 27))
            Key = QChar(0);
    } else if (auto* box = qobject_cast<TwaFieldCombo*>(Sender)) {
        if (c != 8 && c != 27) {
            Key = QChar(0);
            SelectEraOfInitial(box, QChar(c));
        }
    }
}

void TwaFieldHost::SelectEraOfInitial(TwaFieldCombo* box, QChar c) {
    if (FReadOnly || !FEraInitials || box != FieldWidget(traits_.eraField))
        return;
    const int current = box->ListOpen() ? box->view()->currentIndex().row() : box->currentIndex();
    const std::optional<int> item = wa::EraItemOfInitial(c.unicode(), current);
    if (!item || *item >= box->count())
        return;
    if (box->ListOpen()) {
        box->view()->setCurrentIndex(box->model()->index(*item, box->modelColumn()));
    } else if (*item != box->currentIndex()) {
        box->setCurrentIndex(*item);
        emit box->activated(*item);
    }
}

void TwaFieldHost::FieldKeyDown(QWidget* Sender, int& Key, Qt::KeyboardModifiers Shift) {
    if (FOnKeyDown)
        FOnKeyDown(Sender, Key, Shift);
    if (Key != 0)
        emit keyDown(Sender, Key, Shift);
    auto* box = qobject_cast<TwaFieldCombo*>(Sender);
    auto* edit = qobject_cast<TwaFieldEdit*>(Sender);
    // A field of a read-only control still copies its selection.
    if ((CopiesWholeValue() || (FReadOnly && edit)) &&
        IsStandardKey(Key, Shift, QKeySequence::Copy)) {
        Key = 0;
        CopyFrom(Sender);
        return;
    }
    if (CopiesWholeValue() && IsStandardKey(Key, Shift, QKeySequence::Paste)) {
        Key = 0;
        PasteInto(Sender);
        return;
    }
    const bool plain = !(Shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (FSpinKeys && edit && plain && (Key == Qt::Key_Up || Key == Qt::Key_Down)) {
        const int delta = Key == Qt::Key_Up ? 1 : -1;
        Key = 0;
        if (!FReadOnly)
            StepField(edit, delta);
        return;
    }
    switch (Key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (box && !box->isHidden())
                box->CloseList();
            if (FEnterNext)
                PostTab(Sender, Shift.testFlag(Qt::ShiftModifier));
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Only Ctrl+Tab gets here: Qt's own navigation takes a plain Tab first. An open
            // list closes with the drop-down losing the focus.
            if (box)
                box->CloseList();
            FocusNextField(Sender, Key == Qt::Key_Tab && !Shift.testFlag(Qt::ShiftModifier));
            break;
        case Qt::Key_Down:
            if (FDropDownKey && !Sender->isHidden() && !(box && box->ListOpen())) {
                Key = 0;
                if (box)
                    box->showPopup();
            }
            break;
        case Qt::Key_Delete:
            if (box && !FReadOnly) {
                const bool shown = !box->currentText().isEmpty();
                Changing([&] {
                    box->SetIndexQuietly(-1);
                    FieldsChanged();
                    if (shown && traits_.deleteFiresChange) {
                        if (FOnChange)
                            FOnChange(Sender);
                        emit changed();
                    }
                });
            }
            break;
        default:
            break;
    }
}

void TwaFieldHost::CopyFrom(QWidget* field) {
    if (!CopiesWholeValue()) {
        if (auto* edit = qobject_cast<TwaFieldEdit*>(field))
            edit->copy();
        return;
    }
    const QString text = WholeValueText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TwaFieldHost::PasteInto(QWidget* field) {
    if (FReadOnly)
        return;
    std::vector<std::pair<TwaFieldCombo*, int>> boxes;
    for (const Field& f : fields_) {
        if (auto* box = qobject_cast<TwaFieldCombo*>(f.widget))
            boxes.emplace_back(box, box->currentIndex());
    }
    // One change: the value signals tell the pasted value, not each field on the way.
    const bool pasted = Changing([&] {
        if (!PasteWholeValue(QGuiApplication::clipboard()->text()))
            return false;
        // The edits told of their new texts themselves; a drop-down is told as for a choice.
        for (const auto& [box, before] : boxes) {
            if (box->currentIndex() != before)
                FieldChange(box);
        }
        return true;
    });
    if (!pasted)
        return;
    if (auto* edit = qobject_cast<TwaFieldEdit*>(field))
        edit->selectAll();
}

void TwaFieldHost::StepField(TwaFieldEdit* edit, int delta) {
    int field = 0;
    while (field < static_cast<int>(fields_.size()) && fields_[field].widget != edit)
        ++field;
    const std::optional<std::string> text = valueCore_.SteppedText(field, delta);
    if (!text)
        return;
    // A new text fires the change, as typing does; the same text fires nothing.
    edit->setText(QString::fromStdString(*text));
    edit->selectAll();
}

void TwaFieldHost::FieldChange(QWidget* Sender) {
    if (FOnChange)
        FOnChange(Sender);
    emit changed();
}

void TwaFieldHost::FieldChosen(TwaFieldCombo* box) {
    FieldsChanged();
    Changing([&] {
        FieldClick(box);
        FieldChange(box);
    });
}

void TwaFieldHost::FieldClick(QWidget* Sender) {
    if (FOnClick)
        FOnClick(Sender);
    emit clicked();
}

void TwaFieldHost::FocusNextField(QWidget* from, bool forward) {
    const int count = static_cast<int>(fields_.size());
    int at = 0;
    while (at < count && fields_[at].widget != from)
        ++at;
    for (int step = 1; step <= count; ++step) {
        const int i = ((at + (forward ? step : -step)) % count + count) % count;
        QWidget* w = fields_[i].widget;
        if (CanTakeFocus(w) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// Moves on after the current key event has been handled, through Qt's own Tab navigation, so
// that the form's tab order decides where the focus goes.
void TwaFieldHost::PostTab(QWidget* from, bool backward) {
    QMetaObject::invokeMethod(
        this,
        [from = QPointer<QWidget>(from), backward] {
            wa::DropAbort([&] {
                // A drop-down's list may just have closed, its window not yet active again.
                QWidget* target = QApplication::focusWidget();
                if (!target && from)
                    target = from->window()->focusWidget();
                if (!target)
                    return;
                const int key = backward ? Qt::Key_Backtab : Qt::Key_Tab;
                const Qt::KeyboardModifiers modifiers =
                    backward ? Qt::ShiftModifier : Qt::NoModifier;
                QKeyEvent press(QEvent::KeyPress, key, modifiers, QStringLiteral("\t"));
                QCoreApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, key, modifiers, QStringLiteral("\t"));
                QCoreApplication::sendEvent(target, &release);
            });
        },
        Qt::QueuedConnection);
}

// ---- drawing ----

void TwaFieldHost::ComboDropDown(TwaFieldCombo* Sender) {
    Sender->SetColor(FFocusedColor);
}

void TwaFieldHost::ComboDrawItem(TwaFieldCombo* Sender, QPainter& Canvas, int Index, QRect Rect,
                                 TwaComboItemState State) {
    QRect r = Rect;
    if (!FAutoSelect && FFocusedColor != QColor(Qt::white)) {
        if (State.face)
            Canvas.setBrush(Qt::NoBrush);
        else
            Canvas.setBrush(State.selected ? FFocusedColor : FColor);
        Canvas.setFont(Sender->font());
        Canvas.setPen(FieldFontColor(Sender));
    }
    Canvas.fillRect(r, Canvas.brush());
    r.setLeft(r.left() + 2);
    // The face's edit room ends where this style's arrow button begins, which is wider than the
    // designed one: a name as wide as the room may run on towards the arrow instead of losing
    // its last stroke.
    const int clip = State.face ? int(Qt::TextDontClip) : 0;
    Canvas.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | clip,
                    Sender->itemText(Index));
}
