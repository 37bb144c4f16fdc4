// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waCalendarPopup.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "month_calendar.h"
#include "national_holidays.h"
#include "shown_text.h"
#include "waColorContrast.h"
#include "waShownText.h"

namespace {

// The designed colours of Sundays and holidays and of Saturdays, on a white page; on another
// page a shade of them that reads.
const QColor kSundayColor(Qt::red);
const QColor kSaturdayColor(Qt::blue);

// tint in the nearest shade that reads on the page. On the designed white page the designed
// colours stay as they are (the red reads 4.0:1 there).
QColor DayTint(const QColor& tint, const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    return base == QColor(Qt::white) ? tint : wa::ReadableTint(tint, base);
}

QTextCharFormat Coloured(const QColor& colour) {
    QTextCharFormat format;
    format.setForeground(colour);
    return format;
}

QToolButton* MonthButton(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    // Holding the button down keeps stepping through the months.
    button->setAutoRepeat(true);
    // Keeps the keyboard focus in the day grid when an arrow is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TwaCalendarPopup::TwaCalendarPopup(QWidget* owner) : QFrame(owner, Qt::Popup) {
    setObjectName(QStringLiteral("CalendarPopup"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAttribute(Qt::WA_WindowPropagation);

    previous_ = MonthButton(this, Qt::LeftArrow, QStringLiteral("PreviousMonth"));
    next_ = MonthButton(this, Qt::RightArrow, QStringLiteral("NextMonth"));
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("CalendarCaption"));
    caption_->setAlignment(Qt::AlignCenter);

    calendar_ = new QCalendarWidget(this);
    calendar_->setObjectName(QStringLiteral("Calendar"));
    calendar_->setNavigationBarVisible(false);
    calendar_->setDateEditEnabled(false);
    calendar_->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calendar_->setFirstDayOfWeek(Qt::Sunday);
    calendar_->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setGridVisible(true);
    calendar_->setDateRange(FirstDay(), QDate(9999, 12, 31));
    for (Qt::DayOfWeek weekday : {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday})
        calendar_->setWeekdayTextFormat(weekday, QTextCharFormat());
    ApplyDayColours();
    setFocusProxy(calendar_);
    // Qt's grid shows a day's tooltip without the cell it belongs to: it would stay up over
    // another day once the keys move the page under a pointer at rest.
    grid_ = calendar_->findChild<QTableView*>();
    if (grid_)
        grid_->viewport()->installEventFilter(this);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(previous_);
    header->addWidget(caption_, 1);
    header->addWidget(next_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    column->addLayout(header);
    column->addWidget(calendar_);
    today_ = new QToolButton(this);
    today_->setObjectName(QStringLiteral("TodayButton"));
    today_->setText(TwaShownText(WA_TRANSLATE_NOOP("WaControls", "今日")));
    today_->setFocusPolicy(Qt::NoFocus);
    today_->hide();
    column->addWidget(today_, 0, Qt::AlignHCenter);
    connect(today_, &QToolButton::clicked, this, [this] {
        close();
        emit TodayRequested();
    });

    connect(previous_, &QToolButton::clicked, calendar_, &QCalendarWidget::showPreviousMonth);
    connect(next_, &QToolButton::clicked, calendar_, &QCalendarWidget::showNextMonth);
    connect(calendar_, &QCalendarWidget::currentPageChanged, this, &TwaCalendarPopup::ShowPage);
    connect(calendar_, &QCalendarWidget::selectionChanged, this, &TwaCalendarPopup::UpdateCaption);
    connect(calendar_, &QCalendarWidget::clicked, this, &TwaCalendarPopup::Pick);
    connect(calendar_, &QCalendarWidget::activated, this, &TwaCalendarPopup::Pick);
}

void TwaCalendarPopup::Open(QDate day, bool gengo, bool gannen, const QRect& below) {
    gengo_ = gengo;
    gannen_ = gannen;
    if (!day.isValid() || day < FirstDay())
        day = FirstDay();
    {
        // Selecting the day and setting the page would each send signals into ShowPage and
        // UpdateCaption. They are held back and ShowPage is called once below, which also covers
        // reopening on the same page with other era settings.
        const QSignalBlocker blocker(calendar_);
        calendar_->setSelectedDate(day);
        calendar_->setCurrentPage(day.year(), day.month());
    }
    ShowPage(day.year(), day.month());

    // The placement below uses width() and height(), so the size must be settled first.
    adjustSize();
    QPoint at = below.bottomLeft() + QPoint(0, 1);
    if (const QScreen* screen = QGuiApplication::screenAt(below.center())) {
        const QRect room = screen->availableGeometry();
        // Goes above only when it does not fit below and does fit above. With a screen bottom of
        // 1079, a control at 1000 of height 24 and a popup 200 high, 1024 + 200 is too far down,
        // so the popup moves to 800.
        if (at.y() + height() > room.bottom() && below.top() - height() >= room.top())
            at.setY(below.top() - height());
        // The left edge is applied last, so it wins when the popup is wider than the screen.
        at.setX(std::max(room.left(), std::min(at.x(), room.right() - width())));
    }
    move(at);
    show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

void TwaCalendarPopup::SetTodayButton(bool shown) {
    today_->setVisible(shown);
}

void TwaCalendarPopup::SetDayRange(QDate first, QDate last) {
    calendar_->setDateRange(std::max(first, FirstDay()), last);
}

QString TwaCalendarPopup::Caption() const {
    return caption_->text();
}

void TwaCalendarPopup::Pick(QDate day) {
    // The second click of a double click comes after the first one has picked.
    if (!isVisible() || !day.isValid() || day < calendar_->minimumDate() ||
        day > calendar_->maximumDate())
        return;
    // Closing first means that a receiver of Picked finds the popup gone, and that a second call
    // is stopped by the visibility test.
    close();
    emit Picked(day);
}

void TwaCalendarPopup::ApplyDayColours() {
    QPalette page = palette();
    sunday_ = DayTint(kSundayColor, page);
    calendar_->setWeekdayTextFormat(Qt::Saturday, Coloured(DayTint(kSaturdayColor, page)));
    calendar_->setWeekdayTextFormat(Qt::Sunday, Coloured(sunday_));
    // The weekday names on the page's own colour, the one the tints were chosen for.
    QTextCharFormat header;
    header.setBackground(page.color(QPalette::Base));
    calendar_->setHeaderTextFormat(header);
    // The days of the months before and after are drawn dimmed, in the disabled text colour:
    // dimmed as far as they still read as a disabled control's text does.
    const QColor dimmed = page.color(QPalette::Disabled, QPalette::Text);
    const QColor readable =
        wa::ReadableTint(dimmed, page.color(QPalette::Base), wa::kDisabledTextContrast);
    QPalette grid = calendar_->palette();
    if (grid.color(QPalette::Disabled, QPalette::Text) != readable) {
        grid.setColor(QPalette::Disabled, QPalette::Text, readable);
        calendar_->setPalette(grid);
    }
}

void TwaCalendarPopup::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && calendar_) {
        ApplyDayColours();
        ShowPage(calendar_->yearShown(), calendar_->monthShown());
    }
}

void TwaCalendarPopup::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool TwaCalendarPopup::eventFilter(QObject* watched, QEvent* event) {
    if (grid_ && watched == grid_->viewport() && event->type() == QEvent::ToolTip) {
        tipAt_ = static_cast<QHelpEvent*>(event)->pos();
        ShowTip(tipAt_);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TwaCalendarPopup::ShowTip(QPoint at) {
    QWidget* viewport = grid_->viewport();
    const QModelIndex cell = grid_->indexAt(at);
    const QString tip = cell.isValid() ? cell.data(Qt::ToolTipRole).toString() : QString();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(viewport->mapToGlobal(at), tip, viewport, grid_->visualRect(cell));
}

// Marks the holidays of the page's month and of the days of the months before and after that
// the grid shows too.
void TwaCalendarPopup::ShowPage(int year, int month) {
    calendar_->setDateTextFormat(QDate(), QTextCharFormat());
    const QDate first(year, month, 1);
    const QDate from = first.addMonths(-1);
    const QDate to = first.addMonths(2);
    for (int y = from.year(); y <= to.year(); ++y) {
        for (const wa::Holiday& holiday : wa::HolidaysOfYear(y)) {
            const QDate day(holiday.day.year, holiday.day.month, holiday.day.day);
            if (day < from || day >= to)
                continue;
            QTextCharFormat format = Coloured(sunday_);
            format.setToolTip(QString::fromUtf8(holiday.name.data(),
                                                static_cast<qsizetype>(holiday.name.size())));
            calendar_->setDateTextFormat(day, format);
        }
    }
    // A tooltip still up belongs to the cell under the pointer, which shows another day now.
    if (grid_ && QToolTip::isVisible())
        ShowTip(tipAt_);
    previous_->setEnabled(first > calendar_->minimumDate());
    next_->setEnabled(first.addMonths(1) <= calendar_->maximumDate());
    UpdateCaption();
}

// The caption names the selected day's era while that day is on the page (a month in which an
// era began), otherwise the era of the page's first day.
void TwaCalendarPopup::UpdateCaption() {
    // In January 1989 the first day is still Shōwa 64, but with 20 January selected the caption
    // follows Heisei 1.
    const QDate selected = calendar_->selectedDate();
    QDate day(calendar_->yearShown(), calendar_->monthShown(), 1);
    if (selected.year() == day.year() && selected.month() == day.month())
        day = selected;
    caption_->setText(QString::fromStdString(
        wa::MonthCaption({day.year(), day.month(), day.day()}, gengo_, gannen_)));
}
