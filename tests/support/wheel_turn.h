// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// One notch of the mouse wheel, as the platform delivers it to the widget under the pointer.
#pragma once

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QPointF>
#include <QWheelEvent>
#include <QWidget>

namespace wheel_test {

// One notch towards the user at the middle of target; true when the event was taken, by
// target or by a parent it was handed up to.
inline bool Wheel(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// The same notch as the window system delivers it: Qt then gives the focus to a widget that
// takes it by the wheel and hands an ignored turn on to the parents.
inline bool PlatformWheel(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

}  // namespace wheel_test
