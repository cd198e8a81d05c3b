#pragma once
// A key typed as the window system types it, for the QtTests of the keyboard: it goes to the
// window that has the input, whichever that is, pressed and released.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

inline void TypeToTheInput(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWindow* input = QGuiApplication::focusWindow();
  QVERIFY2(input && input->isVisible(), "no window of the program has the input");
  QTest::keyPress(input, key, modifiers);
  // The press may have closed the window (and made its window anew, or released it): the release
  // goes where the input is now.
  if (QWindow* now = QGuiApplication::focusWindow()) QTest::keyRelease(now, key, modifiers);
  QCoreApplication::processEvents();
}

inline void TypeToTheInput(char key) {
  QWindow* input = QGuiApplication::focusWindow();
  QVERIFY2(input && input->isVisible(), "no window of the program has the input");
  QTest::keyPress(input, key);
  if (QWindow* now = QGuiApplication::focusWindow()) QTest::keyRelease(now, key);
  QCoreApplication::processEvents();
}
