// Renders the period control in each style, enabled, disabled and focused, and with its period
// list open, into PNG files for a person to look at:
//     shihan_edit_render [folder]   (default: the build tree's screenshots folder)
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "date_time.h"
#include "message_box.h"
#include "shihan_edit_form.h"

using shihan_test::ShihanEditForm;

namespace {

struct Style {
    TwaShihanEdit::TwaShihanEditStyle style;
    const char* name;
};

const Style kStyles[] = {{TwaShihanEdit::NendoShihanki, "nendo_shihanki"},
                         {TwaShihanEdit::NenShihanki, "nen_shihanki"},
                         {TwaShihanEdit::NendoHanki, "nendo_hanki"},
                         {TwaShihanEdit::NenHanki, "nen_hanki"}};

// The control with a margin of the window around it, so that its edges show.
QImage Shot(ShihanEditForm& form) {
    QCoreApplication::processEvents();
    const QRect around = form.edit->geometry().adjusted(-6, -6, 6, 6);
    return form.window.grab(around).toImage();
}

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(QStringLiteral("shihan_edit_%1.png").arg(name));
    if (!image.save(path)) {
        qWarning("cannot write %s", qPrintable(path));
        return false;
    }
    qInfo("%s", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    wa::RecordingMessageSink quiet;
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(SCREENSHOT_DIR));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = true;
    const double may2013 = *wa::EncodeDate(2013, 5, 10);
    for (const Style& s : kStyles) {
        ShihanEditForm form;
        form.edit->SetEditStyle(s.style);
        form.edit->SetDate(may2013);
        if (!form.Show())
            return 1;
        form.before->setFocus();
        ok &= Save(Shot(form), folder, QStringLiteral("%1_enabled").arg(s.name));
        form.edit->YearEdit()->setFocus();
        ok &= Save(Shot(form), folder, QStringLiteral("%1_focused").arg(s.name));
        form.edit->ShihanCombo()->setFocus();
        ok &= Save(Shot(form), folder, QStringLiteral("%1_focused_period").arg(s.name));
        form.before->setFocus();
        form.edit->setEnabled(false);
        ok &= Save(Shot(form), folder, QStringLiteral("%1_disabled").arg(s.name));
    }

    // The open period list drawn by the control: with AutoSelect off, the selected entry in
    // FocusedColor and the others in Color.
    for (bool autoSelect : {true, false}) {
        ShihanEditForm form;
        form.edit->SetAutoSelect(autoSelect);
        form.edit->SetColor(QColor(255, 255, 220));
        form.edit->SetDate(may2013);
        if (!form.Show())
            return 1;
        TwaFieldCombo* period = form.edit->ShihanCombo();
        period->setFocus();
        period->showPopup();
        QCoreApplication::processEvents();
        QAbstractItemView* list = period->view();
        list->setCurrentIndex(list->model()->index(2, 0));
        QCoreApplication::processEvents();
        ok &= Save(
            list->window()->grab().toImage(), folder,
            autoSelect ? QStringLiteral("list_autoselect") : QStringLiteral("list_no_autoselect"));
        period->hidePopup();
    }

    // Era and Western form, two-digit year, no era drop-down, a larger font.
    ShihanEditForm form;
    form.edit->SetDate(may2013);
    if (!form.Show())
        return 1;
    ok &= Save(Shot(form), folder, QStringLiteral("era_form"));
    form.edit->SetGengo(false);
    form.edit->SetYeardigit(TwaShihanEdit::yddigit2);
    ok &= Save(Shot(form), folder, QStringLiteral("western_two_digits"));
    form.edit->SetEditGengo(false);
    ok &= Save(Shot(form), folder, QStringLiteral("no_era"));
    form.edit->setFont(shihan_test::Gothic(32));
    ok &= Save(Shot(form), folder, QStringLiteral("font_32"));
    return ok ? 0 : 1;
}
