// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The records example as a user drives it by keys, over a real SQLite file: the form and the
// table cells edit era dates, Save writes them, and the rows read back with SQL hold plain
// dates; NULL dates stay NULL; a wrong date in the form or in a cell writes nothing and ends
// nothing.
#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "recording_message_sink.h"
#include "records_window.h"

using namespace Qt::StringLiterals;

namespace {

// The columns of one person as the database holds them, NULL as "NULL".
QStringList Row(int id) {
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(u"SELECT name, born, joined, review, review_end FROM people WHERE id = ?"_s);
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return {};
    QStringList columns;
    for (int i = 0; i < 5; ++i)
        columns << (query.isNull(i) ? u"NULL"_s : query.value(i).toString());
    return columns;
}

// Selects a field's text and types text over it.
void TypeOver(QWidget* field, const QString& text) {
    field->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
    QTest::keyClicks(field, text);
}

TwaDateEdit* OpenCell(RecordsWindow& window, int row, int column) {
    QTableView* table = window.Table();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, column));
    QTest::keyClick(table, Qt::Key_F2);
    for (auto* edit : table->viewport()->findChildren<TwaDateEdit*>()) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

}  // namespace

class RecordsExampleTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void formEditSaved();
    void formCommitsWhenTheFocusLeaves_data();
    void formCommitsWhenTheFocusLeaves();
    void formLoadsAnUnstorableDateEmpty();
    void cellEditsSaved();
    void nullDatesStayNull();
    void wrongDateInTheFormWritesNothing();
    void wrongDateInACellWritesNothing();

  private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<RecordsWindow> window_;
};

void RecordsExampleTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s);
    database.setDatabaseName(folder_->filePath(u"records.sqlite"_s));
    QVERIFY(database.open());
    QVERIFY(RecordsModel::Prepare(database));
    window_ = std::make_unique<RecordsWindow>(database);
    window_->show();
    // No window manager in the virtual display gives the window the focus.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void RecordsExampleTest::cleanup() {
    window_.reset();
    {
        QSqlDatabase database = QSqlDatabase::database();
        database.close();
    }
    QSqlDatabase::removeDatabase(QLatin1StringView(QSqlDatabase::defaultConnection));
    folder_.reset();
}

void RecordsExampleTest::formEditSaved() {
    // Row 1 is the current one: the form shows its dates.
    TwaDateEdit* born = window_->BornEdit();
    QCOMPARE(born->dateValue(), QDate(1984, 12, 24));
    QCOMPARE(window_->ReviewEdit()->firstDateValue(), QDate(2024, 7, 1));
    TypeOver(born->YearEdit(), u"60"_s);
    TypeOver(window_->ReviewEdit()->YearEdit(), u"5"_s);
    QTest::mouseClick(window_->SaveButton(), Qt::LeftButton);
    QCOMPARE(window_->Status()->text(), u"保存しました。"_s);
    // Shōwa 60 and the second quarter of Reiwa 5's fiscal year, as plain ISO dates.
    QCOMPARE(Row(1), QStringList({u"山田 太郎"_s, u"1985-12-24"_s, u"2007-04-01T09:00:00.000"_s,
                                  u"2023-07-01"_s, u"2023-09-30"_s}));
    QCOMPARE(window_->Table()->model()->index(0, RecordsModel::Born).data().toString(),
             u"1985-12-24"_s);
}

void RecordsExampleTest::formCommitsWhenTheFocusLeaves_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QDate>("model");
    QTest::newRow("acceptable") << u"11"_s << QDate(1984, 11, 24);
    QTest::newRow("refused") << u"13"_s << QDate(1984, 12, 24);
}

void RecordsExampleTest::formCommitsWhenTheFocusLeaves() {
    QFETCH(QString, month);
    QFETCH(QDate, model);
    wa::RecordingMessageSink messages;
    TwaDateEdit* born = window_->BornEdit();
    TypeOver(born->MonthEdit(), month);
    // Tab through the day and on to the period: AutoSubmit writes the model, not the file.
    QTest::keyClick(born->MonthEdit(), Qt::Key_Tab);
    QTest::keyClick(born->DayEdit(), Qt::Key_Tab);
    QTRY_VERIFY(!born->isAncestorOf(QApplication::focusWidget()));
    QTRY_COMPARE(
        window_->Table()->model()->index(0, RecordsModel::Born).data(Qt::EditRole).toDate(), model);
    QCOMPARE(Row(1).value(1), u"1984-12-24"_s);
    QVERIFY(messages.shown.empty());
}

void RecordsExampleTest::formLoadsAnUnstorableDateEmpty() {
    QAbstractItemModel* model = window_->Table()->model();
    QVERIFY(model->setData(model->index(1, RecordsModel::Born), QDate(10000, 1, 1)));
    window_->Table()->setCurrentIndex(model->index(1, RecordsModel::Name));
    // Nothing of the row before stays in the form.
    QVERIFY(window_->BornEdit()->IsEmpty());
    QCOMPARE(window_->ReviewEdit()->firstDateValue(), QDate(2024, 10, 1));
}

void RecordsExampleTest::cellEditsSaved() {
    TwaDateEdit* cell = OpenCell(*window_, 1, RecordsModel::Born);
    QVERIFY(cell);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cell->YearEdit()));
    QTest::keyClicks(cell->YearEdit(), u"2"_s);
    QTest::keyClick(cell->YearEdit(), Qt::Key_Return);
    QTRY_VERIFY(window_->Table()->hasFocus());
    // The next cell by the view's own keys: the moment joined, with its time.
    TwaDateEdit* joined = OpenCell(*window_, 1, RecordsModel::Joined);
    QVERIFY(joined);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(joined->YearEdit()));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(joined->HourEdit()));
    TypeOver(joined->HourEdit(), u"8"_s);
    QTest::keyClick(joined->HourEdit(), Qt::Key_Return);
    QTRY_VERIFY(window_->Table()->hasFocus());
    QVERIFY(window_->Save());
    const QStringList row = Row(2);
    QCOMPARE(row.value(1), u"1990-01-08"_s);
    QCOMPARE(row.value(2), u"2013-10-01T08:30:00.000"_s);
}

void RecordsExampleTest::nullDatesStayNull() {
    QTableView* table = window_->Table();
    table->setCurrentIndex(table->model()->index(2, RecordsModel::Name));
    QVERIFY(window_->BornEdit()->IsEmpty());
    QVERIFY(window_->ReviewEdit()->IsEmpty());
    // The cell shows nothing either.
    const auto* delegate =
        static_cast<QStyledItemDelegate*>(table->itemDelegateForColumn(RecordsModel::Born));
    QCOMPARE(delegate->displayText(table->model()->index(2, RecordsModel::Born).data(), QLocale()),
             QString());
    TypeOver(window_->NameEdit(), u"Sato Saburo"_s);
    QVERIFY(window_->Save());
    QCOMPARE(Row(3), QStringList({u"Sato Saburo"_s, u"NULL"_s, u"NULL"_s, u"NULL"_s, u"NULL"_s}));
}

void RecordsExampleTest::wrongDateInTheFormWritesNothing() {
    wa::RecordingMessageSink messages;
    const QStringList before = Row(1);
    TypeOver(window_->BornEdit()->MonthEdit(), u"13"_s);
    QTest::mouseClick(window_->SaveButton(), Qt::LeftButton);
    QCOMPARE(messages.shown.size(), 1u);
    QCOMPARE(Row(1), before);
    QVERIFY(window_->Status()->text().contains(u"保存していません"_s));
    // Put right, it saves.
    TypeOver(window_->BornEdit()->MonthEdit(), u"11"_s);
    QVERIFY(window_->Save());
    QCOMPARE(Row(1).value(1), u"1984-11-24"_s);
}

void RecordsExampleTest::wrongDateInACellWritesNothing() {
    wa::RecordingMessageSink messages;
    const QStringList before = Row(2);
    TwaDateEdit* cell = OpenCell(*window_, 1, RecordsModel::Born);
    QVERIFY(cell);
    TypeOver(cell->MonthEdit(), u"13"_s);
    QTest::keyClick(cell->MonthEdit(), Qt::Key_Return);
    QCOMPARE(messages.shown.size(), 1u);
    QVERIFY(cell->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!cell->isVisible());
    QVERIFY(window_->Save());
    QCOMPARE(Row(2), before);
}

QTEST_MAIN(RecordsExampleTest)
#include "records_example_test.moc"
