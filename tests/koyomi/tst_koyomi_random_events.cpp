// Thousands of seeded random events on the date-time demonstration form, every dialog answered:
// no crash, no abort crossing Qt, and the control's numeric fields hold digits only, each no
// more of them than it takes.
#include <QTest>

#include "KoyomiUnit.h"
#include "random_user.h"
#include "waDateEdit.h"

class KoyomiRandomEventsTest : public QObject {
    Q_OBJECT

  private slots:
    void randomEvents_data();
    void randomEvents();
};

void KoyomiRandomEventsTest::randomEvents_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("seed 20131227") << 20131227u;
    QTest::newRow("seed 4294") << 4294u;
}

void KoyomiRandomEventsTest::randomEvents() {
    QFETCH(unsigned, seed);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    forms_test::RandomUser user(form, *form.waDateEdit1, seed);
    while (user.Events() < 5000) {
        const QString problem = user.Step();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    qInfo("%d events, %d dialogs answered", user.Events(), user.DialogsAnswered());
    QVERIFY(user.DialogsAnswered() > 0);
}

WA_RANDOM_USER_MAIN(KoyomiRandomEventsTest)
#include "tst_koyomi_random_events.moc"
