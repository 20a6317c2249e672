// Built where Qt's Wayland client library was not found: wlroots compositors cannot be
// followed, and the window says so.
#include "config_app/app/focus_sources.h"

namespace velt {

namespace {

class AbsentWlrootsSource : public FocusSource {
 public:
  explicit AbsentWlrootsSource(std::string name) : m_strName(std::move(name)) {}
  std::string name() const override { return m_strName; }
  std::string problem() const override {
    return "This VELTPLUS was built without Wayland support: it cannot follow the focus here.";
  }
  void start(std::function<void(const FocusedWindow&)>) override {}

 private:
  std::string m_strName;
};

}  // namespace

std::unique_ptr<FocusSource> makeWlrootsFocusSource(std::string name, std::vector<std::string>) {
  return std::make_unique<AbsentWlrootsSource>(std::move(name));
}

// Without the protocol's client code the compositor is not asked: the source above
// tells what is missing wherever no other desktop's source applies.
bool waylandOffersForeignToplevel() {
  return true;
}

}  // namespace velt
