// Lets the event loop run until it is about to wait for events: the program
// is idle then, and the frame has done its idle work.
#pragma once

#include <QAbstractEventDispatcher>
#include <QEventLoop>

inline void RunUntilIdle() {
    QEventLoop loop;
    // Connected after the frames' own idle work, so it ends the loop after it.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec();
}
