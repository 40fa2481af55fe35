/*
 * Binds a Form's controls to the widgets of one Qt window, matched by object name, and records
 * each mismatch as a line in problems_. Each bound control gets a Binding that holds its widget,
 * its observer id and helpers made for its kind. A model change reaches apply through the
 * observer, and apply copies that one property into the widget with the widget's signals blocked.
 * User input flows the other way through connectUserActions into the model, and applyAll then
 * shows the model again. The constructor binds the window first and the controls next, then runs
 * findUnboundWidgets and nameAfterCaptions, both of which read the finished bindings_.
 */
#include "ui/binder.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "core/widgets/controls.h"
#include "core/widgets/grid.h"
#include "platform/timers/qt_timer_driver.h"
#include "ui/colour_look.h"
#include "ui/group_background.h"
#include "ui/screen_fit.h"

namespace q6::ui {
namespace {

// fromStdString reads the std::string as UTF-8.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// A window's model has the size the window really got: the screen, the window's least size and
// the user have their say.
void ReportRealSize(Form& form, const QWidget& window) {
  // The model counts device pixels, so the logical size is scaled up: 800x600 at a ratio of 1.5
  // reports 1200x900.
  const qreal ratio = window.devicePixelRatioF();
  form.setSize(qRound(window.width() * ratio), qRound(window.height() * ratio));
}

// Compares the exact meta-object class name, so a subclass does not match, unlike qobject_cast: a
// QTimeEdit is not exactly "QDateTimeEdit".
bool IsExactly(const QObject& object, const char* className) {
  return qstrcmp(object.metaObject()->className(), className) == 0;
}

// Yields null for any widget that is not held in a tab widget's page stack.
QTabWidget* OwningTabWidget(const QWidget& page) {
  // A page sits in the tab widget's internal stack.
  QWidget* stack = page.parentWidget();
  return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// Everything inside the window, but not what belongs to another window parented to it.
QList<QObject*> OwnObjects(QWidget& root, const QString& name = {}) {
  QList<QObject*> own;
  // findChildren searches recursively; the name filters by objectName.
  for (QObject* object : root.findChildren<QObject*>(name)) {
    bool inOtherWindow = false;
    // Walks up from the object to the root. Any window met on the way, other than a menu (menus
    // are popup windows), marks the object as part of a window parented below this one, such as a
    // child QDialog.
    for (QObject* up = object; up && up != &root; up = up->parent()) {
      auto* widget = qobject_cast<QWidget*>(up);
      if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget)) {
        inOtherWindow = true;
        break;
      }
    }
    if (!inOtherWindow) own << object;
  }
  return own;
}

// Calls back when its widget receives one kind of event.
class EventForwarder : public QObject {
 public:
  EventForwarder(QObject* parent, QEvent::Type type, std::function<void()> received)
      : QObject(parent), type_(type), received_(std::move(received)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The callback runs before the widget handles the event, and the event still passes on,
    // because the base filter is returned.
    if (event->type() == type_) received_();
    return QObject::eventFilter(watched, event);
  }

 private:
  QEvent::Type type_;
  std::function<void()> received_;
};

}  // namespace

// Per-control state. Each Binding lives on the heap, so the references to it that lambdas hold
// stay valid while bindings_ grows.
struct Binder::Binding {
  // Not owned; the control must outlive the Binder, whose destructor unobserves it.
  Control* control = nullptr;
  // QPointer turns null if the widget is destroyed, and apply then does nothing. It is also null
  // for timers.
  QPointer<QObject> target;
  // Kept so the destructor can stop the control from calling apply on a Binding that is gone.
  Control::ObserverId observer = 0;
  // True while apply runs, so the resync after a user action does not start applyAll again from
  // inside an apply.
  bool applying = false;
  // Only timers have one, and its presence makes apply return early.
  std::unique_ptr<platform::QtTimerDriver> timer;
  // A table out of sight takes no cells: each change would have its header measure every row
  // again. It shows the model's cells as it comes into sight.
  bool cellsWaiting = false;
  // Made in bind and parented to the group box, so it is deleted with the box; the button ids are
  // item indexes.
  QButtonGroup* radios = nullptr;
  // Made at the first Color apply on a group box.
  GroupBackground* background = nullptr;
  std::vector<QLabel*> panels;
  // Made at the first colour change of a non-group widget, so until then the widget keeps its
  // native look.
  std::unique_ptr<ColourLook> colours;
};

// A widget without a label of its own, named after the captions of other controls; it follows
// every caption change, as a label's buddy follows its label.
struct Binder::SpokenName {
  // QPointer, so a destroyed widget is skipped when its name is applied.
  QPointer<QWidget> widget;
  // Not owned; the order of the pointers is the order of the parts in the accessible name.
  std::vector<const CaptionedControl*> captions;
};

// The text is only used in problem messages; the value after the switch covers a kind outside the
// enum.
QString Binder::expectedClass(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
      return "QLineEdit";
    case ControlKind::SpinField:
      return "QSpinBox";
    case ControlKind::TimeField:
      return "QTimeEdit";
    case ControlKind::RadioGroup:
      return "QGroupBox";
    case ControlKind::CheckBox:
      return "QCheckBox";
    case ControlKind::ComboBox:
      return "QComboBox";
    case ControlKind::Label:
      return "QLabel";
    case ControlKind::Button:
      return "QPushButton";
    case ControlKind::Indicator:
      return "QFrame";
    case ControlKind::ProgressBar:
      return "QProgressBar";
    case ControlKind::StatusBar:
      return "QStatusBar";
    case ControlKind::Memo:
      return "QPlainTextEdit";
    case ControlKind::Grid:
      return "QTableWidget";
    case ControlKind::TabPage:
      return "QWidget (a page of a QTabWidget)";
    case ControlKind::PageControl:
      return "QTabWidget";
    case ControlKind::MenuItem:
      return "QAction or QMenu";
    case ControlKind::GroupBox:
      return "QGroupBox";
    case ControlKind::Timer:
      return "(none)";
    case ControlKind::Window:
      return "QMainWindow or QDialog";
  }
  return {};
}

// Every kind except Window needs the exact class. A Window may be any subclass of QMainWindow or
// QDialog.
bool WidgetFits(ControlKind kind, const QObject& widget) {
  switch (kind) {
    case ControlKind::Edit:
      return IsExactly(widget, "QLineEdit");
    case ControlKind::SpinField:
      return IsExactly(widget, "QSpinBox");
    case ControlKind::TimeField:
      return IsExactly(widget, "QTimeEdit");
    case ControlKind::RadioGroup:
    case ControlKind::GroupBox:
      return IsExactly(widget, "QGroupBox");
    case ControlKind::CheckBox:
      return IsExactly(widget, "QCheckBox");
    case ControlKind::ComboBox:
      return IsExactly(widget, "QComboBox");
    case ControlKind::Label:
      return IsExactly(widget, "QLabel");
    case ControlKind::Button:
      return IsExactly(widget, "QPushButton");
    case ControlKind::Indicator:
      return IsExactly(widget, "QFrame");
    case ControlKind::ProgressBar:
      return IsExactly(widget, "QProgressBar");
    case ControlKind::StatusBar:
      return IsExactly(widget, "QStatusBar");
    case ControlKind::Memo:
      return IsExactly(widget, "QPlainTextEdit");
    case ControlKind::Grid:
      return IsExactly(widget, "QTableWidget");
    case ControlKind::TabPage: {
      const auto* page = qobject_cast<const QWidget*>(&widget);
      // A tab page is a plain QWidget whose parent's parent is a QTabWidget.
      return IsExactly(widget, "QWidget") && page && OwningTabWidget(*page);
    }
    case ControlKind::PageControl:
      return IsExactly(widget, "QTabWidget");
    case ControlKind::MenuItem:
      return IsExactly(widget, "QAction") || IsExactly(widget, "QMenu");
    case ControlKind::Timer:
      // Timers never fit a widget: the constructor binds them with no target.
      return false;
    case ControlKind::Window:
      return qobject_cast<const QMainWindow*>(&widget) || qobject_cast<const QDialog*>(&widget);
  }
  return false;
}

Binder::Binder(Form& form, QWidget& root) : form_(form), root_(root) {
  // A root of the wrong class is reported but still bound as the window.
  if (!WidgetFits(ControlKind::Window, root))
    problems_ << QStringLiteral("%1: the window is a %2, expected %3")
                     .arg(Q(form.name()), root.metaObject()->className(),
                          expectedClass(ControlKind::Window));
  bind(form, &root);
  for (Control* control : form.controls()) {
    // Timers have no widget and are bound to null, which gives them a timer driver.
    if (control->kind() == ControlKind::Timer) {
      bind(*control, nullptr);
      continue;
    }
    const QString name = Q(control->name());
    const QList<QObject*> found = OwnObjects(root, name);
    // value(0) yields null when no widget has the name.
    QObject* target = found.value(0);
    if (!target) {
      problems_ << QStringLiteral("%1: no widget (expected %2)")
                       .arg(name, expectedClass(control->kind()));
      continue;
    }
    // Duplicates are reported, and the first widget found is still bound.
    if (found.size() > 1) {
      problems_ << QStringLiteral("%1: more than one widget has this name").arg(name);
    }
    if (!WidgetFits(control->kind(), *target)) {
      problems_ << QStringLiteral("%1: is a %2, expected %3")
                       .arg(name, target->metaObject()->className(),
                            expectedClass(control->kind()));
      // A widget of the wrong class stays unbound, so the model never reaches it and its input
      // never reaches the model.
      continue;
    }
    bind(*control, target);
  }
  // Runs after all binds, because it treats every bound widget as claimed.
  findUnboundWidgets();
  // Needs bindings_ complete in order to find each named control's widget.
  nameAfterCaptions();
}

Binder::~Binder() {
  // Stops each control from calling apply on a Binding that is about to be destroyed.
  for (auto& binding : bindings_) binding->control->unobserve(binding->observer);
}

void Binder::bind(Control& control, QObject* target) {
  auto binding = std::make_unique<Binding>();
  binding->control = &control;
  binding->target = target;
  // ref stays valid after the unique_ptr moves into bindings_, and the lambdas below capture it.
  Binding& ref = *binding;
  if (control.kind() == ControlKind::Timer)
    ref.timer = std::make_unique<platform::QtTimerDriver>(static_cast<Timer&>(control));
  if (control.kind() == ControlKind::RadioGroup) {
    auto* box = static_cast<QGroupBox*>(target);
    // The box gets a vertical layout if it has none, so Items can add radio buttons through
    // widget->layout().
    ref.radios = new QButtonGroup(box);
    if (!box->layout()) new QVBoxLayout(box);
  }
  if (control.kind() == ControlKind::ProgressBar) {
    // With its own background the bar is opaque, so its repaints leave the group box beneath
    // alone.
    static_cast<QWidget*>(target)->setAutoFillBackground(true);
  }
  if (control.kind() == ControlKind::Window)
    target->installEventFilter(new EventForwarder(target, QEvent::Resize, [&control, target] {
      ReportRealSize(static_cast<Form&>(control), *static_cast<QWidget*>(target));
    }));
  if (control.kind() == ControlKind::Grid)
    target->installEventFilter(new EventForwarder(target, QEvent::Show, [this, &ref] {
      if (!ref.cellsWaiting) return;
      apply(ref, Property::Cells);
      apply(ref, Property::ItemIndex);
    }));
  // Spin fields change by their arrows only.
  if (control.kind() == ControlKind::SpinField)
    if (auto* edit = target->findChild<QLineEdit*>()) edit->setReadOnly(true);
  if (control.kind() == ControlKind::StatusBar) {
    auto* bar = static_cast<QStatusBar*>(target);
    bar->setSizeGripEnabled(false);
    // One sunken label per model panel. A panel with a positive width is fixed at that width with
    // stretch 0; any other panel gets stretch 1 and takes the room left over.
    for (const auto& panel : static_cast<StatusBar&>(control).panels()) {
      auto* label = new QLabel(bar);
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setContentsMargins(4, 0, 4, 0);
      if (panel.width > 0) label->setFixedWidth(panel.width);
      label->setAlignment(panel.alignment == StatusBar::Alignment::Centre
                              ? Qt::AlignCenter
                              : Qt::AlignLeft | Qt::AlignVCenter);
      bar->addWidget(label, panel.width > 0 ? 0 : 1);
      ref.panels.push_back(label);
    }
  }
  // Observing starts before the first applyAll, and user actions are connected only after it, so
  // the initial fill cannot echo into the model.
  ref.observer = control.observe([this, &ref](Property property) { apply(ref, property); });
  applyAll(ref);
  connectUserActions(ref);
  bindings_.push_back(std::move(binding));
}

// The order matters: Items comes before Value and ItemIndex, so a combo has its entries before one
// is picked; Range comes before Value, so the value is not clamped; Cells comes before ItemIndex.
// Focus, Color and FontColor are not in the list.
void Binder::applyAll(Binding& binding) {
  for (Property property : {Property::Enabled, Property::Visible, Property::Caption, Property::Text,
                            Property::Items, Property::Range, Property::Value, Property::ItemIndex,
                            Property::Checked, Property::Lines, Property::Cells, Property::Panels,
                            Property::Interval, Property::ReadOnly, Property::Size}) {
    // Windows show themselves when asked; colours keep the native look until a control changes
    // them.
    if (property == Property::Visible && binding.control->kind() == ControlKind::Window) continue;
    apply(binding, property);
  }
  // Lamps and groups show their model's colour from the start: a group's native look is a shade
  // of its colour.
  const ControlKind kind = binding.control->kind();
  // Other kinds keep the native colours until their model changes them.
  if (kind == ControlKind::Indicator || kind == ControlKind::GroupBox ||
      kind == ControlKind::RadioGroup)
    apply(binding, Property::Color);
}

// Copies one property of the control into its widget, choosing the setter by widget class or
// control kind. A property that does not apply to the widget is ignored.
void Binder::apply(Binding& binding, Property property) {
  Control& control = *binding.control;
  QObject* target = binding.target;
  // A timer's driver follows it by itself.
  if (binding.timer) return;
  if (!target) return;
  binding.applying = true;
  // With the target's signals blocked, the setters below cannot fire the user-action connections
  // and write the value back into the model. The blocker releases the signals when apply returns.
  const QSignalBlocker blocker(target);
  auto* widget = qobject_cast<QWidget*>(target);
  auto* action = qobject_cast<QAction*>(target);
  // A menu's enabled, visible and checked state is held by its menuAction.
  if (auto* menu = qobject_cast<QMenu*>(target)) action = menu->menuAction();
  // Null for controls without a caption; their Caption shows as an empty text.
  const auto* captioned = dynamic_cast<const CaptionedControl*>(&control);

  switch (property) {
    case Property::Enabled:
      if (action)
        action->setEnabled(control.enabled());
      else if (widget)
        widget->setEnabled(control.enabled());
      break;
    case Property::Visible:
      if (action) {
        action->setVisible(control.visible());
      } else if (control.kind() == ControlKind::TabPage) {
        // A tab page is hidden by hiding its tab, not the page widget.
        QTabWidget* tabs = OwningTabWidget(*widget);
        tabs->setTabVisible(tabs->indexOf(widget), control.visible());
      } else if (widget) {
        widget->setVisible(control.visible());
      }
      break;
    case Property::Caption: {
      const QString caption = Q(captioned ? captioned->caption() : std::string{});
      if (auto* menu = qobject_cast<QMenu*>(target))
        menu->setTitle(caption);
      else if (action)
        action->setText(caption);
      else if (control.kind() == ControlKind::TabPage) {
        QTabWidget* tabs = OwningTabWidget(*widget);
        tabs->setTabText(tabs->indexOf(widget), caption);
      } else if (control.kind() == ControlKind::Window)
        widget->setWindowTitle(caption);
      else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(caption);
      else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(caption);
      else if (auto* box = qobject_cast<QGroupBox*>(target))
        box->setTitle(caption);
      else if (auto* combo = qobject_cast<QComboBox*>(target))
        combo->setPlaceholderText(caption);
      // Recomputes every accessible name built from this control's caption.
      for (const SpokenName& spoken : spokenNames_)
        if (std::ranges::find(spoken.captions, captioned) != spoken.captions.end())
          applyName(spoken);
      break;
    }
    case Property::Color:
    case Property::FontColor:
      if (!captioned || !widget) break;
      if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        // A group shows the colour of its inside; its title keeps the style's text colour.
        if (property != Property::Color) break;
        // A group box's colour is drawn by GroupBackground rather than ColourLook.
        if (!binding.background) binding.background = new GroupBackground(*group);
        const Rgb back = captioned->color();
        binding.background->setColour(QColor(back.r, back.g, back.b));
        break;
      }
      if (!binding.colours) binding.colours = std::make_unique<ColourLook>(*widget, control.kind());
      if (property == Property::Color) {
        binding.colours->showBackground(captioned->color());
        // A lamp also speaks its state, since a colour alone says nothing to a screen reader.
        if (control.kind() == ControlKind::Indicator)
          widget->setAccessibleDescription(Q(static_cast<Indicator&>(control).stateText()));
      } else {
        binding.colours->showText(captioned->fontColor());
      }
      break;
    case Property::Text:
      if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        const QString text = Q(static_cast<Edit&>(control).text());
        // Skipped when the text is equal, because QLineEdit::setText moves the cursor to the end
        // and clears undo, which would disturb the user as they type.
        if (edit->text() != text) edit->setText(text);
      }
      break;
    case Property::ReadOnly:
      if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->setReadOnly(static_cast<Edit&>(control).readOnly());
      break;
    case Property::Range:
    case Property::Value:
      if (auto* spin = qobject_cast<QSpinBox*>(target)) {
        const auto& field = static_cast<SpinField&>(control);
        // A number shown outside the range widens the box's range until the model takes a value.
        spin->setRange(std::min(field.min(), field.shown()), std::max(field.max(), field.shown()));
        spin->setSingleStep(field.step());
        spin->setValue(field.shown());
      } else if (auto* time = qobject_cast<QTimeEdit*>(target)) {
        const auto& field = static_cast<TimeField&>(control);
        // A word that names no time of day shows as "--:--"; the first step gives a real time.
        time->setSpecialValueText(field.valid() ? QString() : QStringLiteral("--:--"));
        // seconds() is counted from midnight: 3725 shows as 01:02:05.
        time->setTime(field.valid() ? QTime(0, 0).addSecs(field.seconds()) : time->minimumTime());
      } else if (auto* bar = qobject_cast<QProgressBar*>(target)) {
        const auto& progress = static_cast<ProgressBar&>(control);
        // The bar always starts at 0.
        bar->setRange(0, progress.max());
        bar->setValue(progress.position());
      }
      break;
    case Property::Items:
      if (auto* combo = qobject_cast<QComboBox*>(target)) {
        // Rebuilds the entries and then restores the model's index; the cleared combo's signals
        // are blocked.
        combo->clear();
        for (const auto& item : static_cast<ComboBox&>(control).items()) combo->addItem(Q(item));
        combo->setCurrentIndex(static_cast<ComboBox&>(control).itemIndex());
      } else if (binding.radios) {
        const auto& group = static_cast<RadioGroup&>(control);
        auto buttons = binding.radios->buttons();
        // Existing buttons are reused in order and renamed; missing ones are made with the item
        // index as their id.
        for (std::size_t i = 0; i < group.items().size(); ++i) {
          QAbstractButton* button =
              i < static_cast<std::size_t>(buttons.size()) ? buttons[static_cast<int>(i)] : nullptr;
          if (!button) {
            button = new QRadioButton(widget);
            widget->layout()->addWidget(button);
            binding.radios->addButton(button, static_cast<int>(i));
          }
          button->setText(Q(group.items()[i]));
        }
        // Buttons beyond the item count are deleted: with 3 buttons and 2 items, the third goes.
        for (auto i = static_cast<int>(group.items().size()); i < buttons.size(); ++i)
          delete buttons[i];
      }
      break;
    case Property::ItemIndex:
      if (auto* combo = qobject_cast<QComboBox*>(target)) {
        combo->setCurrentIndex(static_cast<ComboBox&>(control).itemIndex());
      } else if (binding.radios) {
        const int index = static_cast<RadioGroup&>(control).itemIndex();
        // An exclusive group will not uncheck its checked button, so exclusivity is lifted while
        // an index that matches no id, such as -1, unchecks them all.
        binding.radios->setExclusive(false);
        for (QAbstractButton* button : binding.radios->buttons())
          button->setChecked(binding.radios->id(button) == index);
        binding.radios->setExclusive(true);
      } else if (auto* tabs = qobject_cast<QTabWidget*>(target)) {
        tabs->setCurrentIndex(static_cast<PageControl&>(control).activePage());
      } else if (auto* table = qobject_cast<QTableWidget*>(target)) {
        // The cell the user stands on stays where it is while its row is the picked one, or
        // while it is a heading, which no pick names.
        const auto& grid = static_cast<Grid&>(control);
        // A pick of row 3 while the user stands on row 1 moves the current cell to row 3, column
        // 0. With no pick, the selection clears only when it lies below the fixed heading rows.
        if (grid.row() >= 0 && table->currentRow() != grid.row())
          table->setCurrentCell(grid.row(), 0);
        else if (grid.row() < 0 && table->currentRow() >= grid.fixedRows())
          table->clearSelection();
      }
      break;
    case Property::Checked:
      if (action && control.kind() == ControlKind::MenuItem) {
        const bool checked = static_cast<MenuItem&>(control).checked();
        // A menu item becomes checkable once it is first checked and stays checkable.
        if (checked) action->setCheckable(true);
        action->setChecked(checked);
      } else if (auto* box = qobject_cast<QCheckBox*>(target)) {
        box->setChecked(static_cast<CheckBox&>(control).checked());
      }
      break;
    case Property::Lines:
      if (auto* memo = qobject_cast<QPlainTextEdit*>(target)) {
        QStringList lines;
        for (const auto& line : static_cast<Memo&>(control).lines()) lines << Q(line);
        memo->setPlainText(lines.join('\n'));
        // Moving the cursor to the end keeps the newest line in view.
        memo->moveCursor(QTextCursor::End);
      }
      break;
    case Property::Cells:
      if (auto* table = qobject_cast<QTableWidget*>(target)) {
        auto& grid = static_cast<Grid&>(control);
        // Changes are taken even while hidden, so they do not pile up. The waiting flag then
        // forces a full repaint that covers them.
        auto changes = grid.takeChanges();
        if (!table->isVisible()) {
          binding.cellsWaiting = true;
          break;
        }
        if (std::exchange(binding.cellsWaiting, false)) changes.all = true;
        const auto show = [&](int column, int row) {
          auto* item = table->item(row, column);
          if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (row < grid.fixedRows() || column < grid.fixedColumns())
              item->setBackground(QColor(240, 240, 240));
            table->setItem(row, column, item);
          }
          item->setText(Q(grid.cell(column, row)));
        };
        // A full pass also runs when the model's dimensions differ from the table's, since the
        // change list would not name the new cells.
        if (changes.all || table->rowCount() != grid.rowCount() ||
            table->columnCount() != grid.columnCount()) {
          table->setRowCount(grid.rowCount());
          table->setColumnCount(grid.columnCount());
          for (int row = 0; row < grid.rowCount(); ++row)
            for (int column = 0; column < grid.columnCount(); ++column) show(column, row);
        } else {
          for (const auto& [column, row] : changes.cells) show(column, row);
        }
      }
      break;
    case Property::Panels: {
      if (control.kind() != ControlKind::StatusBar) break;
      const auto& panels = static_cast<StatusBar&>(control).panels();
      // Labels exist only for the panels present at bind, so extra model panels show nothing.
      for (std::size_t i = 0; i < panels.size() && i < binding.panels.size(); ++i)
        binding.panels[i]->setText(Q(panels[i].text));
      break;
    }
    case Property::Size:
      if (widget && control.kind() == ControlKind::Window) {
        auto& form = static_cast<Form&>(control);
        // The model counts device pixels; Qt lays out in logical ones and scales by itself.
        const qreal ratio = widget->devicePixelRatioF();
        // 1200x900 device pixels at a ratio of 1.5 asks for 800x600. The result is bounded by
        // RoomOnScreen, and then the size actually got is reported back.
        const QSize wanted(qRound(form.width() / ratio), qRound(form.height() / ratio));
        widget->resize(wanted.boundedTo(RoomOnScreen(*widget)));
        ReportRealSize(form, *widget);
      }
      break;
    case Property::Focus:
      // Looks up the focused name anywhere under the root, also inside child windows.
      if (auto* focused = root_.findChild<QWidget*>(Q(form_.focused()))) focused->setFocus();
      break;
    case Property::Interval:
      // Timers return before this switch, so no widget uses the interval.
      break;
  }
  binding.applying = false;
}

// Connects each widget's user signals to the model. Each connection is made once per binding, and
// only for widgets that passed the class check.
void Binder::connectUserActions(Binding& binding) {
  Control& control = *binding.control;
  QObject* target = binding.target;
  if (!target) return;
  // After the model has handled a user action, the widget shows the model again: a handler may
  // have refused or changed what the user did.
  const auto resync = [this, &binding] {
    // Skips the resync when the signal came from within apply.
    if (!binding.applying) applyAll(binding);
  };
  switch (control.kind()) {
    case ControlKind::Button:
      connect(static_cast<QPushButton*>(target), &QPushButton::clicked, this, [&control, resync] {
        static_cast<Button&>(control).click();
        resync();
      });
      break;
    case ControlKind::MenuItem:
      if (auto* action = qobject_cast<QAction*>(target))
        connect(action, &QAction::triggered, this, [&control, resync] {
          static_cast<MenuItem&>(control).click();
          resync();
        });
      break;
    case ControlKind::Edit:
      connect(static_cast<QLineEdit*>(target), &QLineEdit::textEdited, this,
              [&control](const QString& text) {
                static_cast<Edit&>(control).setText(text.toStdString());
              });
      target->installEventFilter(
          new EventForwarder(target, QEvent::MouseButtonPress, [&control, resync] {
            static_cast<Edit&>(control).click();
            resync();
          }));
      break;
    case ControlKind::SpinField:
      // valueChanged also fires on setValue, but apply blocks it, so only arrow steps reach the
      // model.
      connect(static_cast<QSpinBox*>(target), &QSpinBox::valueChanged, this,
              [&control, resync](int value) {
                static_cast<SpinField&>(control).setValue(value);
                resync();
              });
      break;
    case ControlKind::TimeField:
      connect(static_cast<QTimeEdit*>(target), &QTimeEdit::timeChanged, this,
              [&control](QTime time) {
                static_cast<TimeField&>(control).setSeconds(QTime(0, 0).secsTo(time));
              });
      break;
    case ControlKind::CheckBox:
      connect(static_cast<QCheckBox*>(target), &QCheckBox::clicked, this,
              [&control, resync](bool checked) {
                static_cast<CheckBox&>(control).setChecked(checked);
                resync();
              });
      break;
    case ControlKind::ComboBox:
      connect(static_cast<QComboBox*>(target), &QComboBox::activated, this,
              [&control, resync](int index) {
                static_cast<ComboBox&>(control).pick(index);
                resync();
              });
      break;
    case ControlKind::RadioGroup:
      // idClicked gives the button id, which is the item index set in Items.
      connect(binding.radios, &QButtonGroup::idClicked, this, [&control, resync](int id) {
        static_cast<RadioGroup&>(control).setItemIndex(id);
        resync();
      });
      break;
    case ControlKind::PageControl:
      connect(static_cast<QTabWidget*>(target), &QTabWidget::currentChanged, this,
              [&control](int index) { static_cast<PageControl&>(control).setActivePage(index); });
      break;
    case ControlKind::Grid: {
      // A click picks a row again, the keys move the pick.
      auto* table = static_cast<QTableWidget*>(target);
      const auto pick = [&control](int row) { static_cast<Grid&>(control).pickRow(row); };
      // cellClicked picks the row even if it is already current, so a click can pick a row again.
      connect(table, &QTableWidget::cellClicked, this, [pick](int row, int) { pick(row); });
      connect(table, &QTableWidget::currentCellChanged, this,
              [pick](int row, int, int previousRow, int) {
                // A move within the same row, such as to another column, does not pick again.
                if (row != previousRow) pick(row);
              });
      break;
    }
    default:
      break;
  }
}

// Reports named widgets of bindable classes that no control claims, checked by exact class name;
// tab pages are recognised as in WidgetFits.
void Binder::findUnboundWidgets() {
  QSet<QObject*> bound;
  for (const auto& binding : bindings_)
    if (binding->target) bound.insert(binding->target);
  QSet<QString> controlNames;
  for (const Control* control : form_.controls()) controlNames.insert(Q(control->name()));
  // QRadioButton is listed because the binder's own radio buttons have no name and so are never
  // reported.
  static const QStringList kBindable = {
      "QLineEdit",   "QSpinBox",     "QTimeEdit",  "QCheckBox",      "QComboBox",    "QLabel",
      "QPushButton", "QProgressBar", "QStatusBar", "QPlainTextEdit", "QTableWidget", "QTabWidget",
      "QGroupBox",   "QRadioButton", "QFrame",     "QAction",        "QMenu"};
  for (QObject* object : OwnObjects(root_)) {
    const QString name = object->objectName();
    // Nameless widgets are made at run time; "qt_" names are Qt's own inner parts.
    // A widget of the wrong kind has been reported with its control already.
    if (name.isEmpty() || name.startsWith("qt_") || bound.contains(object) ||
        controlNames.contains(name))
      continue;
    // Separators are unnamed actions that no control stands for.
    if (auto* action = qobject_cast<QAction*>(object); action && action->isSeparator()) continue;
    const bool page = qobject_cast<QWidget*>(object) && IsExactly(*object, "QWidget") &&
                      OwningTabWidget(*static_cast<QWidget*>(object));
    if (page || kBindable.contains(object->metaObject()->className()))
      problems_ << QStringLiteral("%1: a %2 that no control claims")
                       .arg(name, object->metaObject()->className());
  }
}

void Binder::nameAfterCaptions() {
  // For each entry, finds the named control's widget and the captioned controls it is named after,
  // and reports whatever is missing.
  for (const auto& [name, sources] : form_.namedAfter()) {
    SpokenName spoken;
    // An init-capture, as clang 14 cannot capture a structured binding.
    const auto bound = std::ranges::find_if(bindings_, [&wanted = name](const auto& binding) {
      return binding->control->name() == wanted;
    });
    if (bound != bindings_.end()) spoken.widget = qobject_cast<QWidget*>((*bound)->target.data());
    if (!spoken.widget)
      problems_ << QStringLiteral("%1: named after captions, but has no widget").arg(Q(name));
    for (const std::string& source : sources) {
      if (const auto* captioned = form_.findAs<CaptionedControl>(source))
        spoken.captions.push_back(captioned);
      else
        problems_
            << QStringLiteral("%1: named after %2, which has no caption").arg(Q(name), Q(source));
    }
    // An entry with any missing source is not applied at all and is not kept, so caption changes
    // never reach it.
    if (!spoken.widget || spoken.captions.size() != sources.size()) continue;
    applyName(spoken);
    // Kept so that a later Caption apply can find and refresh it.
    spokenNames_.push_back(std::move(spoken));
  }
}

// Joins the trimmed captions with ", ": "From " and "Hours" give "From, Hours".
void Binder::applyName(const SpokenName& spoken) {
  QStringList parts;
  for (const CaptionedControl* caption : spoken.captions) parts << Q(caption->caption()).trimmed();
  if (spoken.widget) spoken.widget->setAccessibleName(parts.join(QStringLiteral(", ")));
}

}  // namespace q6::ui
