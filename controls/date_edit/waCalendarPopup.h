// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The month calendar that the date-time control's calendar button opens: a caption with the
// month in the control's display and buttons to the month before and after, over Qt's calendar
// grid, which starts on Sunday, marks Sundays and holidays red (a holiday's name is its day's
// tooltip, shown while the pointer rests on that day and the day stays under it) and Saturdays
// blue (shades of them that read on a dark or high-contrast palette), and takes no day before
// 1873-01-01.
//
// It is a popup window: a click outside it, or Escape, closes it with no pick. The arrows move
// the day, Page Up and Page Down the month, and Enter, a click or a double click picks a day.
#pragma once

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QPoint>

#include "waControlsExport.h"

class QAbstractItemView;
class QCalendarWidget;
class QLabel;
class QToolButton;

class WA_CONTROLS_AUTOTEST_EXPORT TwaCalendarPopup : public QFrame {
    Q_OBJECT

  public:
    explicit TwaCalendarPopup(QWidget* owner);

    // Shows the month of day with day selected, just below the rectangle below (in global
    // coordinates, usually the control's), or above it where the screen ends. gengo gives the
    // caption in era form, gannen its era year 1 as "元". A day before the first one it takes
    // opens on that first day.
    void Open(QDate day, bool gengo, bool gannen, const QRect& below);

    QCalendarWidget* Calendar() const { return calendar_; }
    // The month caption, e.g. "令和8年12月".
    QString Caption() const;

    static QDate FirstDay() { return QDate(1873, 1, 1); }

    // A 今日 button (objectName "TodayButton") under the grid, which closes the popup and asks
    // for today's date (TodayRequested). Default hidden.
    void SetTodayButton(bool shown);
    // The days that can be picked, from first (not before FirstDay) to last; the others are
    // shown disabled.
    void SetDayRange(QDate first, QDate last);

  signals:
    // A day was picked; the popup has closed.
    void Picked(QDate day);
    // The 今日 button was pressed; the popup has closed.
    void TodayRequested();

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Shows the name of the day in the grid's cell at the point of the viewport, for as long as
    // the pointer stays in that cell, or hides the tooltip where that day has none.
    void ShowTip(QPoint at);
    void Pick(QDate day);
    // Sundays, holidays and Saturdays in their colours, or the shades of them that read on
    // the page's colours, and the other months' days dimmed no further than they read.
    void ApplyDayColours();
    void ShowPage(int year, int month);
    void UpdateCaption();

    QCalendarWidget* calendar_ = nullptr;
    QAbstractItemView* grid_ = nullptr;
    // Where the pointer rested when the grid's tooltip was last asked for.
    QPoint tipAt_;
    QLabel* caption_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* today_ = nullptr;
    QColor sunday_;
    bool gengo_ = true;
    bool gannen_ = false;
};
