// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Checks of the controls' drop-down lists on a demonstration form in a real X display: the
// rows of an opened list, also after the font button chose a larger font, a picture of it on
// the form, where the focus goes when a key leaves an open list, and what Down does in a list
// opened with nothing chosen.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

#include "forms_test_main.h"
#include "list_rows.h"
#include "recording_message_sink.h"
#include "speed_button.h"
#include "waFieldCombo.h"

namespace forms_test {

// Opens box's list with a click on it, as a user does.
inline void OpenListByClick(TwaFieldCombo* box) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(box->view()->isVisible());
    QVERIFY(box->ListOpen());
}

// Saves SCREENSHOT_DIR/name.png: the screen where form and box's open list are.
inline void SaveListPicture(QWidget* form, TwaFieldCombo* box, const QString& name) {
    QWidget* list = box->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    form->repaint();
    list->repaint();
    const QRect area = form->frameGeometry().united(list->frameGeometry());
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(
        0, area.x(), area.y(), area.width(), area.height());
    QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
    const QString path = QStringLiteral(SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    QVERIFY2(picture.save(path, "PNG"), qPrintable(path));
}

// Columns list (a drop-down's name) and largeFont (the font button chose a much larger font
// first).
inline void AddOpenedListColumns() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("largeFont");
}

// The row's drop-down of control, after the font button of form chose a much larger font where
// the row says so, opened by a click: its rows are whole, and its picture on the form is
// SCREENSHOT_DIR/program_list_NAME.png, or NAME_large.png with the larger font.
inline void CheckOpenedList(QObject* context, QWidget* form, wa::SpeedButton* fontButton,
                            QWidget* control, const QString& program) {
    QFETCH(QString, list);
    QFETCH(bool, largeFont);
    if (largeFont) {
        const int before = control->height();
        QFont large(QStringLiteral("IPAGothic"));
        large.setPointSize(28);
        AnswerFontDialog(context, FontAnswer::ConfirmChosen, large);
        QTest::mouseClick(fontButton, Qt::LeftButton);
        QVERIFY(control->height() > before);
    }
    auto* box = control->findChild<TwaFieldCombo*>(list);
    QVERIFY(box);
    OpenListByClick(box);
    list_test::CheckListRows(box);
    SaveListPicture(form, box,
                    QStringLiteral("%1_list_%2%3")
                        .arg(program, list, largeFont ? QStringLiteral("_large") : QString()));
    box->hidePopup();
}

// Columns list (the drop-down's name), key, modifiers, focused (the name of the widget that
// ends with the focus) and messages (how many the exit check shows).
inline void AddListKeyColumns() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("messages");
}

inline void ListKeyRow(const char* name, const char* list, Qt::Key key,
                       Qt::KeyboardModifiers modifiers, const char* focused, int messages) {
    QTest::newRow(name) << Q(list) << int(key) << int(modifiers) << Q(focused) << messages;
}

// The focus on the row's drop-down of control, its list opened with Down, then the row's key
// pressed in the list: the list closes, the focus ends on the row's widget of form, and the
// exit check shows the row's number of messages.
inline void CheckKeyInAnOpenList(QWidget* form, QWidget* control,
                                 const wa::RecordingMessageSink& boxes) {
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focused);
    QFETCH(int, messages);
    auto* box = control->findChild<TwaFieldCombo*>(list);
    QVERIFY(box);
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Down);
    QTRY_VERIFY(box->view()->isVisible());
    const std::size_t before = boxes.shown.size();
    QTest::keyClick(box->view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!box->view()->isVisible());
    QVERIFY(!box->ListOpen());
    QWidget* target = form->findChild<QWidget*>(focused);
    QVERIFY2(target, qPrintable(focused));
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QCOMPARE(boxes.shown.size() - before, std::size_t(messages));
}

// The row's drop-down of control, with nothing chosen, its list opened with Down: a second Down
// highlights the first item, as Down on the closed drop-down chooses it, and a third the next
// one; Enter takes the highlighted item.
inline void CheckDownInAListOfNoChoice(QWidget* control) {
    QFETCH(QString, list);
    auto* box = control->findChild<TwaFieldCombo*>(list);
    QVERIFY(box);
    box->SetIndexQuietly(-1);
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Down);
    QTRY_VERIFY(box->view()->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), box->view());
    const auto highlighted = [box] {
        const QModelIndexList rows = box->view()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    };
    QCOMPARE(highlighted(), -1);
    QTest::keyClick(box->view(), Qt::Key_Down);
    QCOMPARE(highlighted(), 0);
    QTest::keyClick(box->view(), Qt::Key_Down);
    QCOMPARE(highlighted(), 1);
    QTest::keyClick(box->view(), Qt::Key_Up);
    QCOMPARE(highlighted(), 0);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentIndex(), 0);
}

}  // namespace forms_test
