#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "config_app/focus/focus_source.h"

namespace velt {

// How a test's failure shows a window.
inline void PrintTo(const FocusedWindow& w, std::ostream* os) {
  *os << "{appId \"" << w.appId << "\", instance \"" << w.wmInstance << "\", class \"" << w.wmClass
      << "\", executable \"" << w.executable << "\"" << (w.ownWindow ? ", own" : "") << "}";
}

}  // namespace velt

namespace velt::test {

// Runs Qt's loop until `done` holds or `seconds` pass; false then, and the test fails
// naming `what` it waited for.
inline bool waitUntil(const std::function<bool()>& done, const std::string& what,
                      int seconds = 15) {
  QDeadlineTimer deadline(seconds * 1000);
  while (!done()) {
    if (deadline.hasExpired()) {
      ADD_FAILURE() << "waited " << seconds << " s for " << what;
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(5);
  }
  return true;
}

// The windows a source reported, in order.
struct FocusRecorder {
  std::vector<FocusedWindow> windows;
  std::function<void(const FocusedWindow&)> callback() {
    return [this](const FocusedWindow& window) { windows.push_back(window); };
  }
  // Waits for a report after the first `seen` that `matches`, and returns it.
  FocusedWindow waitFor(const std::function<bool(const FocusedWindow&)>& matches,
                        const std::string& what, size_t seen = 0) {
    FocusedWindow found;
    waitUntil(
        [&] {
          for (size_t i = seen; i < windows.size(); ++i)
            if (matches(windows[i])) return found = windows[i], true;
          return false;
        },
        what);
    return found;
  }
};

// A program run for the length of a test, killed at the end.
class Child {
 public:
  Child(const QString& program, const QStringList& arguments) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    m_process.waitForStarted(5000);
  }
  ~Child() {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.kill();
      m_process.waitForFinished(5000);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  QProcess& process() { return m_process; }
  bool running() const { return m_process.state() == QProcess::Running; }
  // The first line the program writes, within `seconds`; empty when none came.
  std::string firstLine(int seconds = 15) {
    QDeadlineTimer deadline(seconds * 1000);
    while (!m_process.canReadLine() && !deadline.hasExpired() &&
           m_process.state() != QProcess::NotRunning)
      m_process.waitForReadyRead(100);
    return m_process.readLine().trimmed().toStdString();
  }

 private:
  QProcess m_process;
};

// Runs a command to its end (at most 30 s); true when it exited 0.
inline bool runCommand(const QString& program, const QStringList& arguments,
                       std::string* output = nullptr) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  bool finished = process.waitForFinished(30000);
  if (output) *output = process.readAll().toStdString();
  return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace velt::test

namespace velt::test {

// Runs a command to its end (at most 30 s) while Qt's loop goes on, so that a command
// calling this process over D-Bus gets its answer; true when it exited 0.
inline bool runServing(const QString& program, const QStringList& arguments,
                       std::string* errors = nullptr) {
  QProcess process;
  process.start(program, arguments);
  waitUntil([&] { return process.state() == QProcess::NotRunning; },
            (program + " " + arguments.join(' ')).toStdString() + " to finish", 30);
  if (process.state() != QProcess::NotRunning) process.kill(), process.waitForFinished();
  if (errors) *errors = process.readAllStandardError().toStdString();
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace velt::test
