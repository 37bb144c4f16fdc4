// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The generic field host under a control of its own that has no era: one digit field over the
// smallest value a control can have. The host's building, key routing, stepping, emptiness,
// validation and size keeping serve it as they serve the two controls.
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <string>

#include "recording_message_sink.h"
#include "waFieldEdit.h"
#include "waFieldHost.h"
#include "waFieldHost_p.h"

namespace {

// One field holding a digit; empty fields are a fault unless CanEmpty.
class DigitValue final : public wa::FieldValue {
  public:
    explicit DigitValue(wa::EditFields& fields) : fields_(fields) {
        FCanEmpty = true;
        FDisplayError = true;
    }

    bool IsEmpty() const override { return fields_.Text(0).empty(); }
    void SetEditEmpty() override { fields_.SetText(0, {}); }
    void ValidateInput() override {
        if (IsEmpty() && !CanEmpty())
            wa::ReportFault(fields_, DisplayError(), "digit", "empty", 0);
    }
    void ValidateForRead() override { ValidateInput(); }
    std::optional<std::string> SteppedText(int field, int delta) const override {
        if (field != 0)
            return std::nullopt;
        const std::string text = fields_.Text(0);
        const int digit = text.empty() ? 0 : text[0] - '0';
        return std::to_string(((digit + delta) % 10 + 10) % 10);
    }

  private:
    wa::EditFields& fields_;
};

// The control's private object holds its value core and does the control's own part of the
// building, the layout and the announcements, as the controls' own do.
class DigitControlPrivate final : public TwaFieldHostPrivate {
  public:
    DigitControlPrivate() : value(*this) { valueCore = &value; }

    void BuildChildren() override;
    void ArrangeFields(bool clear) override;
    void AnnounceValue() override { ++announced; }

    DigitValue value;
    TwaFieldEdit* edit = nullptr;
    int announced = 0;
};

class DigitControl final : public TwaFieldHost {
    Q_DECLARE_PRIVATE(DigitControl)

  public:
    explicit DigitControl(QWidget* parent) : TwaFieldHost(*new DigitControlPrivate, parent) {
        BuildIfParented();
    }

    TwaFieldEdit* Edit() const { return d_func()->edit; }
    int Announced() const { return d_func()->announced; }
};

void DigitControlPrivate::BuildChildren() {
    edit = InitFieldEdit(0, QStringLiteral("DigitEdit"));
    edit->SetMaxLength(1);
    SetCommonDefaults();
    SetFirstFocusCandidates({0});
    ArrangeFields(true);
}

void DigitControlPrivate::ArrangeFields(bool clear) {
    if (!q_ptr->Built())
        return;
    ResizeScope resizing(*this);
    if (clear)
        value.SetEditEmpty();
    PlaceField(edit, QRect(0, 0, 30, 20), true);
    SetLayoutSize(QSize(30, 20));
}

}  // namespace

class FieldHostTest : public QObject {
    Q_OBJECT

  private slots:
    void aControlWithoutEras();
    void handlersRewriteTheKeyTheFieldGets();
};

void FieldHostTest::aControlWithoutEras() {
    wa::RecordingMessageSink messages;
    QWidget window;
    DigitControl control(&window);
    TwaFieldEdit* edit = control.Edit();
    QVERIFY(control.Built());
    QVERIFY(edit);
    QVERIFY(control.IsEmpty());
    QSignalSpy emptiness(&control, &TwaFieldHost::isEmptyChanged);
    int changes = 0;
    control.SetOnChange([&changes](QWidget*) { ++changes; });

    // Typed keys go through the handlers: a letter is refused, a digit goes in.
    QTest::keyClicks(edit, QStringLiteral("a7"));
    QCOMPARE(edit->text(), QStringLiteral("7"));
    QCOMPARE(changes, 1);
    QCOMPARE(emptiness.count(), 1);
    QVERIFY(control.Announced() > 0);

    // Up and Down step through the value's own range.
    control.SetSpinKeys(true);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->text(), QStringLiteral("9"));

    // Validation is the value's: empty fields fail once empty values are refused.
    QVERIFY(control.Validate());
    control.SetEditEmpty();
    QVERIFY(control.IsEmpty());
    QVERIFY(control.Validate());
    control.SetCanEmpty(false);
    QVERIFY(!control.Validate());
    QCOMPARE(messages.shown.size(), std::size_t(1));

    // The size is the layout's, whatever is asked from outside.
    control.resize(200, 100);
    QCOMPARE(control.size(), QSize(30, 20));
}

// Sends a key press to widget as the window system would; true when it was accepted.
bool Pressed(QWidget* widget, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    return press.isAccepted();
}

void FieldHostTest::handlersRewriteTheKeyTheFieldGets() {
    QWidget window;
    DigitControl control(&window);
    TwaFieldEdit* edit = control.Edit();
    std::optional<int> rewriteTo;
    QChar swallow;
    control.SetOnKeyDown(
        [&](QWidget*, int& key, Qt::KeyboardModifiers) { key = rewriteTo.value_or(key); });
    control.SetOnKeyPress([&](QWidget*, QChar& key) {
        if (key == swallow)
            key = QChar(0);
    });

    // A character the key-press handler swallows is not typed; the rest is.
    swallow = QChar(u'2');
    Pressed(edit, Qt::Key_2, QStringLiteral("2"));
    QVERIFY(Pressed(edit, Qt::Key_3, QStringLiteral("3")));
    QCOMPARE(edit->text(), QStringLiteral("3"));

    // Escape is typed and then passed on to the parent.
    QVERIFY(!Pressed(edit, Qt::Key_Escape));

    // A key that types nothing reaches the field as the key-down handler rewrote it, or not at
    // all when it consumed it.
    edit->setCursorPosition(0);
    rewriteTo = Qt::Key_End;
    Pressed(edit, Qt::Key_Home);
    QCOMPARE(edit->cursorPosition(), 1);
    rewriteTo = 0;
    QVERIFY(Pressed(edit, Qt::Key_Left));
    QCOMPARE(edit->cursorPosition(), 1);

    // A read-only field takes no character, and still passes Escape on.
    rewriteTo.reset();
    control.SetReadOnly(true);
    edit->clear();
    Pressed(edit, Qt::Key_4, QStringLiteral("4"));
    QCOMPARE(edit->text(), QString());
    QVERIFY(!Pressed(edit, Qt::Key_Escape));
}

QTEST_MAIN(FieldHostTest)
#include "field_host_test.moc"
