/*
 * Keeps one process-wide UI service object, created on first use unless one was installed before.
 * setUiServices replaces it and destroys the previous one, so references taken earlier must not be
 * kept across a replacement. ScriptedUiServices performs nothing: each call is appended to calls
 * as a kind and two strings, and its answers come from queues and fields filled in beforehand.
 */
#include "toolkit/UiServices.h"

namespace velt {

namespace {
std::unique_ptr<UiServices>& installed() {
  // A function-local static is built on first call, whatever order statics are set up in.
  static std::unique_ptr<UiServices> services;
  return services;
}
}  // namespace

UiServices& uiServices() {
  // This also recreates the service after setUiServices(nullptr).
  if (!installed()) installed() = makeQtUiServices();
  return *installed();
}

void setUiServices(std::unique_ptr<UiServices> services) {
  installed() = std::move(services);
}

void ScriptedUiServices::alert(const std::string& title, const std::string& message) {
  calls.push_back({"alert", title, message});
}

static std::optional<std::string> nextAnswer(std::deque<std::optional<std::string>>& answers) {
  // An empty queue answers nullopt, the same as a queued nullopt, which reads as a cancelled
  // panel.
  if (answers.empty()) return std::nullopt;
  std::optional<std::string> answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedUiServices::openPanel(const std::string& title) {
  calls.push_back({"open", title, {}});
  // Open and save panels take answers from one shared queue, in call order.
  return nextAnswer(panelAnswers);
}

std::optional<std::string> ScriptedUiServices::savePanel(const std::string& title,
                                                         const std::string& suggestedName) {
  calls.push_back({"save", title, suggestedName});
  return nextAnswer(panelAnswers);
}

ProgramOutcome ScriptedUiServices::runProgram(const ProgramCall& call, std::chrono::milliseconds) {
  calls.push_back({"run", programText(call), {}});
  // The timeout is ignored. With no queued status, a default-built outcome is returned.
  if (commandStatuses.empty()) return {};
  int status = commandStatuses.front();
  commandStatuses.pop_front();
  return {ProgramOutcome::Kind::Exited, status};
}

void ScriptedUiServices::runInBackground(std::vector<ProgramCall> programs,
                                         std::chrono::milliseconds) {
  for (const ProgramCall& call : programs)
    calls.push_back({"run", programText(call), "background"});
}

bool ScriptedUiServices::openUrl(const std::string& url) {
  calls.push_back({"url", url, {}});
  // The URL is recorded whether or not urlOpens is true.
  return urlOpens;
}

void ScriptedUiServices::hideApplication() {
  calls.push_back({"hide", {}, {}});
}

void ScriptedUiServices::showApplication() {
  calls.push_back({"show", {}, {}});
}

void ScriptedUiServices::notify(const std::string& title, const std::string& message) {
  calls.push_back({"notify", title, message});
}

std::string ScriptedUiServices::setting(const std::string& key, const std::string& fallback) {
  // Reading a setting is not recorded in calls, and a missing key returns the fallback.
  auto found = settings.find(key);
  return found == settings.end() ? fallback : found->second;
}

void ScriptedUiServices::setSetting(const std::string& key, const std::string& value) {
  calls.push_back({"set", key, value});
  // A write is both recorded and stored, so later reads see it.
  settings[key] = value;
}

}  // namespace velt
