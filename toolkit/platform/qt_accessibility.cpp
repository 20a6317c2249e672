/*
 * Exposes toolkit views to Qt's accessibility layer: a factory installed once hands Qt an
 * AccessibleView for each ViewWidget and an AccessibleWindow for each WindowWidget. AccessibleView
 * reads role, text, states and range from the KivImageView on every query, so nothing it reports
 * is cached. It also lists the rows the view draws itself as AccessibleRowItem children, after its
 * real child widgets. Actions are performed by sending a synthetic left click through Qt's
 * dispatch. Change notification is diff-based: the caller takes an accessibleSnapshot before and
 * after, and announceAccessibilityChanges sends events only for fields that differ, to a test
 * recorder when one is set, otherwise to Qt.
 */
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

#include <optional>
#include <vector>

#include "toolkit/platform/ViewWidget.h"
#include "toolkit/platform/WindowWidget.h"
#include "toolkit/platform/qt_accessibility.h"
#include "toolkit/platform/qt_convert.h"

namespace velt {

namespace {

// Pane, and any role that leaves the switch without a return, falls to QAccessible::Pane; Menu
// maps to Qt's PopupMenu.
QAccessible::Role toQRole(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::Button:
      return QAccessible::Button;
    case AccessibleRole::CheckBox:
      return QAccessible::CheckBox;
    case AccessibleRole::Slider:
      return QAccessible::Slider;
    case AccessibleRole::ScrollBar:
      return QAccessible::ScrollBar;
    case AccessibleRole::List:
      return QAccessible::List;
    case AccessibleRole::ListItem:
      return QAccessible::ListItem;
    case AccessibleRole::Menu:
      return QAccessible::PopupMenu;
    case AccessibleRole::MenuItem:
      return QAccessible::MenuItem;
    case AccessibleRole::ComboBox:
      return QAccessible::ComboBox;
    case AccessibleRole::StaticText:
      return QAccessible::StaticText;
    case AccessibleRole::Graphic:
      return QAccessible::Graphic;
    case AccessibleRole::ProgressBar:
      return QAccessible::ProgressBar;
    case AccessibleRole::EditableText:
      return QAccessible::EditableText;
    case AccessibleRole::Pane:
      break;
  }
  return QAccessible::Pane;
}

// A check box's state, or a latched button's selection: both read as checked (screen
// readers say "pressed" for the button).
bool readsChecked(const KivImageView& view) {
  // value_or(false) makes a view with no check state read as unchecked, so for it only the
  // selection decides.
  return view.accessibleChecked().value_or(false) || view.accessibleSelected();
}

// Dynamic property set by readThroughInnerWidget; while it is true the host reads as a bare Client
// with no text, role-specific interfaces or focus, so that its inner widget is the one read.
constexpr const char* kReadThroughInnerWidget = "veltReadThroughInnerWidget";

bool readsAsText(AccessibleRole role) {
  return role == AccessibleRole::StaticText || role == AccessibleRole::EditableText ||
         role == AccessibleRole::ComboBox;
}

class AccessibleView;

// A click of the left button at a point of the widget, through Qt's event dispatch as a
// real click would go (a press the view lets pass reaches its superview). The view may
// be destroyed by it.
void clickAt(ViewWidget* widget, QPointF local) {
  // The press handler may delete the widget; the guarded pointer turns null then, and the release
  // is not sent.
  QPointer<ViewWidget> alive(widget);
  const QPointF global = widget->mapToGlobal(local);
  // The press reports the left button as held, while the release reports no buttons held, as a
  // real click does.
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  if (!alive) return;
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

// The number interface of a value control or a thumb; read only.
QVariant rangeValue(const std::optional<AccessibleRange>& range, double AccessibleRange::*field) {
  // An empty QVariant when there is no range; otherwise the member picked by the
  // pointer-to-member, e.g. &AccessibleRange::maximum gives the range's maximum.
  return range ? QVariant((*range).*field) : QVariant();
}

// One row a view draws itself (a menu item, a list row). It has no object of its own; its
// view's interface creates it on demand, registers it and deletes it.
class AccessibleRowItem : public QAccessibleInterface,
                          public QAccessibleValueInterface,
                          public QAccessibleActionInterface {
 public:
  // Holds only the parent interface and an index; every query reads the row from the view again,
  // so a row whose index has fallen past the count reads invalid rather than stale.
  AccessibleRowItem(const AccessibleView* view, int index) : view_(view), index_(index) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QVariant currentValue() const override { return rangeValue(range(), &AccessibleRange::value); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return rangeValue(range(), &AccessibleRange::maximum); }
  QVariant minimumValue() const override { return rangeValue(range(), &AccessibleRange::minimum); }
  QVariant minimumStepSize() const override { return rangeValue(range(), &AccessibleRange::step); }

  // Menu items and list rows are pressed where they are drawn.
  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  const AccessibleView* view() const { return view_; }
  int index() const { return index_; }

 private:
  std::optional<AccessibleRow> row() const;
  std::optional<AccessibleRange> range() const {
    std::optional<AccessibleRow> r = row();
    return r ? r->range : std::nullopt;
  }

  // Not owned: the AccessibleView deletes its registered items in its destructor, so the parent is
  // alive whenever the item is.
  const AccessibleView* view_;
  int index_;
};

// Reads role, name, value and states from the view each time they are asked for; the rows
// a view draws itself follow its child widgets as children.
class AccessibleView : public QAccessibleWidget,
                       public QAccessibleValueInterface,
                       public QAccessibleTextInterface {
 public:
  // Pane is only the base's default; role() decides on every query.
  explicit AccessibleView(ViewWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Pane), widget_(widget) {}
  ~AccessibleView() override {
    for (QAccessible::Id id : rowIds_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  QAccessible::Role role() const override {
    // A read-through host shows only as a Client container; its inner widget carries the role.
    if (readThrough()) return QAccessible::Client;
    const KivImageView* view = widget_->view();
    return view ? toQRole(view->accessibleRole()) : QAccessible::Pane;
  }
  QString text(QAccessible::Text t) const override {
    if (readThrough()) return {};
    const KivImageView* view = widget_->view();
    if (view && t == QAccessible::Name) return qt::toQString(view->accessibleName());
    if (view && t == QAccessible::Value) return qt::toQString(view->accessibleValue());
    // An empty description falls back to QAccessibleWidget's own text for the widget instead of
    // hiding it.
    if (view && t == QAccessible::Description && !view->accessibleDescription().empty())
      return qt::toQString(view->accessibleDescription());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    // Starts from Qt's state for the widget and overlays the view's enabled, checkable, checked
    // and selected flags.
    QAccessible::State s = QAccessibleWidget::state();
    if (readThrough()) {
      // Its focus is the inner widget's, reported there.
      s.focusable = s.focused = false;
      return s;
    }
    const KivImageView* view = widget_->view();
    if (!view) return s;
    s.disabled = !view->isEnabled();
    // Only a view with a check state is checkable, yet checked can still be true for a selected
    // button through readsChecked.
    if (view->accessibleChecked()) s.checkable = true;
    s.checked = readsChecked(*view);
    if (view->accessibleSelected()) s.selected = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    const KivImageView* view = readThrough() ? nullptr : widget_->view();
    // The value interface is offered only while the view reports a range.
    if (type == QAccessible::ValueInterface && view && view->accessibleRange())
      return static_cast<QAccessibleValueInterface*>(this);
    // A label's text, a text field's and a drop-down button's caption are read as text,
    // as screen readers read them (a drop-down's name says what it sets, its text what
    // it is set to: "Button 4", "Forward").
    if (type == QAccessible::TextInterface && view && readsAsText(view->accessibleRole()))
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The text interface of a label or field: its text, read only, no selection, no caret.
  QString text(int start, int end) const override { return shownText().mid(start, end - start); }
  // Counts the same shown text that text(start, end) slices; that slice is half-open, so start 2
  // and end 5 on "Forward" give "rwa".
  int characterCount() const override { return static_cast<int>(shownText().size()); }
  // There is no selection or caret: every query reports offset 0 and every setter is ignored.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // Each character reports the whole widget's rectangle.
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = *end = 0;
    return {};
  }

  // Read from the view's range on each call; writes are ignored, so assistive tools cannot change
  // the value.
  QVariant currentValue() const override { return rangeField(&AccessibleRange::value); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return rangeField(&AccessibleRange::maximum); }
  QVariant minimumValue() const override { return rangeField(&AccessibleRange::minimum); }
  QVariant minimumStepSize() const override { return rangeField(&AccessibleRange::step); }

  // Buttons, check boxes and pop-up buttons are pressed (a check box also toggled) as a
  // click in their middle would.
  QStringList actionNames() const override {
    // Qt's own actions for the widget come first; the view's are appended only while it exists and
    // is enabled.
    QStringList names = QAccessibleWidget::actionNames();
    const KivImageView* view = widget_->view();
    if (!view || !view->isEnabled()) return names;
    switch (view->accessibleRole()) {
      case AccessibleRole::CheckBox:
        // A check box gets toggle and then, by the fallthrough, press as well; buttons and combo
        // boxes get press only.
        names << toggleAction();
        [[fallthrough]];
      case AccessibleRole::Button:
      case AccessibleRole::ComboBox:
        names << pressAction();
        break;
      default:
        break;
    }
    return names;
  }
  void doAction(const QString& name) override {
    // Other names go to Qt. Press and toggle act only while actionNames still lists them, so they
    // do nothing on a disabled or destroyed view; both are the same click at the widget's centre.
    if (name != pressAction() && name != toggleAction()) return QAccessibleWidget::doAction(name);
    if (actionNames().contains(name)) clickAt(widget_, QRectF(widget_->rect()).center());
  }
  void pressRow(int index) const {
    // The row is clicked at its centre after flipping from the view's bottom-left coordinates by
    // the widget's height: a row from y 0 to 20 in a 100-high widget becomes Qt y 80 to 100,
    // clicked at y 90.
    if (std::optional<AccessibleRow> r = row(index))
      clickAt(widget_, qt::toQRect(r->rect, widget_->height()).center());
  }
  QAccessibleInterface* rowInterface(int index) const { return rowItem(index); }

  // Real child widgets come first, then one child per drawn row: with 2 widgets and 3 rows, index
  // 3 is row 1.
  int childCount() const override { return QAccessibleWidget::childCount() + rowCount(); }
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    return rowItem(index - widgets);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // A row item counts only if this interface created it and its index is still below the current
    // row count; otherwise -1.
    if (const auto* item = dynamic_cast<const AccessibleRowItem*>(child))
      return item->view() == this && item->index() < rowCount()
                 ? QAccessibleWidget::childCount() + item->index()
                 : -1;
    return QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Child widgets win at a point; the rows are then tried in order, and the first whose screen
    // rectangle holds the point is returned.
    if (QAccessibleInterface* found = QAccessibleWidget::childAt(x, y)) return found;
    const KivImageView* view = widget_->view();
    if (!view) return nullptr;
    const std::vector<AccessibleRow> rows = view->accessibleRows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (screenRect(rows[i]).contains(x, y)) return rowItem(static_cast<int>(i));
    return nullptr;
  }

  // Fetches the whole row list on each call; a negative or too-large index gives nothing.
  std::optional<AccessibleRow> row(int index) const {
    const KivImageView* view = widget_->view();
    if (!view || index < 0) return std::nullopt;
    std::vector<AccessibleRow> rows = view->accessibleRows();
    if (static_cast<size_t>(index) >= rows.size()) return std::nullopt;
    return rows[static_cast<size_t>(index)];
  }
  // A row's rectangle on the screen, in Qt's coordinates.
  QRect rowRect(int index) const {
    std::optional<AccessibleRow> r = row(index);
    return r ? screenRect(*r) : QRect();
  }

 private:
  // Read from the widget's property on every query, so a flag set after this interface was built
  // still applies.
  bool readThrough() const { return widget_->property(kReadThroughInnerWidget).toBool(); }
  QString shownText() const {
    const KivImageView* view = widget_->view();
    return view ? qt::toQString(view->accessibleValue()) : QString();
  }
  QRect screenRect(const AccessibleRow& row) const {
    // Flips the row to Qt's top-left coordinates, widens it to whole pixels, then maps its corner
    // to the screen; the size is kept.
    QRect local = qt::toQRect(row.rect, widget_->height()).toAlignedRect();
    return QRect(widget_->mapToGlobal(local.topLeft()), local.size());
  }
  int rowCount() const {
    const KivImageView* view = widget_->view();
    return view ? static_cast<int>(view->accessibleRows().size()) : 0;
  }
  QAccessibleInterface* rowItem(int index) const {
    // Ids are cached by index: the first request registers a new item with Qt, and later ones
    // return that same interface. The vector only grows, so items of rows that went away stay
    // registered, reading invalid, until this interface is destroyed.
    if (index < 0 || index >= rowCount()) return nullptr;
    if (rowIds_.size() <= static_cast<size_t>(index))
      rowIds_.resize(static_cast<size_t>(index) + 1);
    QAccessible::Id& id = rowIds_[static_cast<size_t>(index)];
    if (!id) id = QAccessible::registerAccessibleInterface(new AccessibleRowItem(this, index));
    return QAccessible::accessibleInterface(id);
  }

  QVariant rangeField(double AccessibleRange::*field) const {
    const KivImageView* view = widget_->view();
    return rangeValue(view ? view->accessibleRange() : std::nullopt, field);
  }

  ViewWidget* widget_;
  mutable std::vector<QAccessible::Id> rowIds_;  // by row index; 0 before first asked
};

std::optional<AccessibleRow> AccessibleRowItem::row() const {
  return view_->row(index_);
}

bool AccessibleRowItem::isValid() const {
  // Valid only while the parent interface is valid and the view still has a row at this index.
  return view_->isValid() && row().has_value();
}

QWindow* AccessibleRowItem::window() const {
  return view_->window();
}

QAccessibleInterface* AccessibleRowItem::parent() const {
  // The const_cast only drops the const the item stores; the parent is the interface that created
  // the item.
  return const_cast<AccessibleView*>(view_);
}

QString AccessibleRowItem::text(QAccessible::Text t) const {
  std::optional<AccessibleRow> r = row();
  if (r && t == QAccessible::Name) return qt::toQString(r->name);
  if (r && t == QAccessible::Description) return qt::toQString(r->description);
  // A row's value is its range's number as text, e.g. 0.5 gives "0.5"; a row without a range has
  // no value text.
  if (r && t == QAccessible::Value && r->range) return QString::number(r->range->value);
  return {};
}

void* AccessibleRowItem::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface && range())
    return static_cast<QAccessibleValueInterface*>(this);
  // Every row offers the action interface; actionNames decides whether it lists an action.
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList AccessibleRowItem::actionNames() const {
  std::optional<AccessibleRow> r = row();
  // Disabled rows and rows with a range list no action.
  if (!r || !r->enabled || r->range) return {};
  return {pressAction()};
}

void AccessibleRowItem::doAction(const QString& name) {
  if (name == pressAction() && !actionNames().isEmpty()) view_->pressRow(index_);
}

QRect AccessibleRowItem::rect() const {
  return view_->rowRect(index_);
}

QAccessible::Role AccessibleRowItem::role() const {
  std::optional<AccessibleRow> r = row();
  // NoRole once the row is gone.
  return r ? toQRole(r->role) : QAccessible::NoRole;
}

QAccessible::State AccessibleRowItem::state() const {
  QAccessible::State s;
  std::optional<AccessibleRow> r = row();
  if (!r) {
    // A row past the current count reports only that it is invalid.
    s.invalid = true;
    return s;
  }
  s.invisible = view_->state().invisible;  // a closed menu's items too
  // A row with a range is not selectable; any other row is.
  s.selectable = !r->range;
  s.selected = r->selected;
  s.disabled = !r->enabled;
  s.hasPopup = r->hasPopup;
  return s;
}

// A toolkit window: its name is the one given to the window (else its title), its
// description the one given to it.
class AccessibleWindow : public QAccessibleWidget {
 public:
  // Only the role differs from QAccessibleWidget; the window's texts come from that base.
  explicit AccessibleWindow(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}
};

QAccessibleInterface* viewAccessibleFactory(const QString&, QObject* object) {
  // Called by Qt for objects that need an interface; any other object gets nullptr, leaving it to
  // other factories.
  if (auto* widget = dynamic_cast<ViewWidget*>(object)) return new AccessibleView(widget);
  if (auto* window = dynamic_cast<WindowWidget*>(object)) return new AccessibleWindow(window);
  return nullptr;
}

QAccessible::State changedStates(const AccessibleSnapshot& before,
                                 const AccessibleSnapshot& after) {
  QAccessible::State changed;
  // Each flag marks a state that differs between the snapshots, not its new value.
  changed.checked = before.checked != after.checked;
  changed.selected = before.selected != after.selected;
  changed.disabled = before.disabled != after.disabled;
  return changed;
}

bool any(const QAccessible::State& s) {
  // Only the three compared states count; when all are false, no state event is sent.
  return s.checked || s.selected || s.disabled;
}

std::function<void(QAccessibleEvent&)>& recorder() {
  // Function-local static, shared program-wide from its first use.
  static std::function<void(QAccessibleEvent&)> installed;
  return installed;
}

void announce(QAccessibleEvent& event) {
  // With a recorder installed, events go only to it and not to Qt, so tests receive them even
  // without a screen reader.
  if (recorder())
    recorder()(event);
  else
    QAccessible::updateAccessibility(&event);
}

}  // namespace

AccessibleSnapshot accessibleSnapshot(const KivImageView& view) {
  AccessibleSnapshot s;
  s.name = qt::toQString(view.accessibleName());
  s.description = qt::toQString(view.accessibleDescription());
  s.value = qt::toQString(view.accessibleValue());
  s.range = view.accessibleRange();
  s.checked = readsChecked(view);
  s.selected = view.accessibleSelected();
  s.disabled = !view.isEnabled();
  for (const AccessibleRow& row : view.accessibleRows()) {
    s.rowsSelected.push_back(row.selected);
    s.rowRanges.push_back(row.range);
  }
  return s;
}

void announceAccessibilityChanges(ViewWidget* widget, const AccessibleSnapshot& before,
                                  const AccessibleSnapshot& after) {
  // Each field that differs sends its own event, in this order: name, description, value, states,
  // then the rows.
  if (before.name != after.name) {
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    announce(event);
  }
  if (before.description != after.description) {
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    announce(event);
  }
  if (before.range != after.range || before.value != after.value) {
    // A value event carries the range's number when there is a range, else the value text.
    QAccessibleValueChangeEvent event(
        widget, after.range ? QVariant(after.range->value) : QVariant(after.value));
    announce(event);
  }
  if (QAccessible::State changed = changedStates(before, after); any(changed)) {
    QAccessibleStateChangeEvent event(widget, changed);
    announce(event);
  }
  // Row events need the view's own interface; without one, rows are not announced.
  auto* view = dynamic_cast<AccessibleView*>(QAccessible::queryAccessibleInterface(widget));
  if (!view) return;
  // A row that was not there before counts as unselected and without a value.
  for (size_t i = 0; i < after.rowsSelected.size(); ++i) {
    // Rows are compared by index: with 2 rows before and 3 after, row 2 is new and counts as
    // unselected without a range. Rows that were removed send nothing, since only the new count is
    // walked.
    const bool wasSelected = i < before.rowsSelected.size() && before.rowsSelected[i];
    const bool rangeChanged = i < before.rowRanges.size()
                                  ? before.rowRanges[i] != after.rowRanges[i]
                                  : after.rowRanges[i].has_value();
    // Only a row that changed gets an interface: building one reads every row.
    if (wasSelected == after.rowsSelected[i] && !rangeChanged) continue;
    QAccessibleInterface* row = view->rowInterface(static_cast<int>(i));
    if (!row) continue;
    // Only the selected flag is marked as changed; the new value is read from the row's state.
    if (wasSelected != after.rowsSelected[i]) {
      QAccessible::State changed;
      changed.selected = true;
      QAccessibleStateChangeEvent event(row, changed);
      announce(event);
    }
    // A row whose range went away gets no value event.
    if (rangeChanged && after.rowRanges[i]) {
      QAccessibleValueChangeEvent event(row, after.rowRanges[i]->value);
      announce(event);
    }
  }
}

void announceFocus(QWidget* widget) {
  // Only a recorder receives focus events from here; without one nothing is sent.
  if (!recorder()) return;
  QAccessibleEvent event(widget, QAccessible::Focus);
  recorder()(event);
}

bool accessibilityListening() {
  // Also true under a test recorder, so code that checks it before taking snapshots does so in
  // tests too.
  return recorder() || QAccessible::isActive();
}

void setAccessibilityRecorder(std::function<void(QAccessibleEvent&)> newRecorder) {
  // An empty function removes the recorder, and events go to Qt again.
  recorder() = std::move(newRecorder);
}

void readThroughInnerWidget(QWidget* host) {
  // It can be set before or after Qt builds the host's interface, since the flag is read on each
  // query.
  host->setProperty(kReadThroughInnerWidget, true);
}

void installAccessibilityFactory() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(viewAccessibleFactory);
}

}  // namespace velt
