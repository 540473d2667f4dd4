// The nib loader: reads the XML with pugixml, creates the objects by kind, checks every name
// against the owner's table, and only then connects and wakes them.
#include "host/kit/nib_loader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/kit/box.h"
#include "host/kit/bundle.h"
#include "host/kit/button.h"
#include "host/kit/log.h"
#include "host/kit/pop_up_button.h"
#include "host/kit/segmented_control.h"
#include "host/kit/slider.h"
#include "host/kit/text_field.h"
#include "host/kit/unit_field_maker.h"
#include "host/kit/unit_text.h"
#include "host/kit/window.h"

namespace kit {
namespace {

using Outlets = std::map<std::string, Object*, std::less<>>;

// Deeper nesting than this is no panel of ours; refusing it keeps the recursion of building, and
// of every later walk and teardown of the view tree, bounded (as the property-list reader does).
constexpr int kMaxNibDepth = 512;

// What a kind may contain: subviews, <item> elements of a pop-up, <segment> elements of a
// segmented control, or nothing.
enum class Children { None, Views, Items, Segments };

struct Kind {
  std::string_view name;
  // Combined with the common attributes in checkAttributes; any other attribute name fails the
  // load.
  std::vector<std::string_view> attributes;  // beyond the common ones
  Children children;
  // Only control kinds may also take "action" and "enabled".
  bool isControl;
};

// Every kind a nib may name. The objects themselves are made by NibBuilder::make.
const std::vector<Kind>& kinds() {
  // A function-local static, so the table is built on first use and its string_views outlive every
  // Connection that refers to them.
  static const std::vector<Kind> table{
      {"window", {"title"}, Children::Views, false},
      {"view", {}, Children::Views, false},
      {"box", {"title"}, Children::Views, false},
      {"custom-view", {"class"}, Children::Views, false},
      {"label", {"text"}, Children::None, true},
      {"text-field", {"text", "editable"}, Children::None, true},
      {"validating-text-field", {"unit-type"}, Children::None, true},
      {"button", {"title", "type", "state"}, Children::None, true},
      {"checkbox", {"title", "state"}, Children::None, true},
      {"radio", {"title", "state"}, Children::None, true},
      {"pop-up", {"selected"}, Children::Items, true},
      {"slider", {"min", "max", "value"}, Children::None, true},
      {"segmented-control", {"selected"}, Children::Segments, true},
  };
  return table;
}

// A linear search; a name that is not in the table yields nullptr, which makeChecked reports as an
// unknown kind.
const Kind* findKind(std::string_view name) {
  auto it = std::find_if(kinds().begin(), kinds().end(),
                         [name](const Kind& k) { return k.name == name; });
  return it == kinds().end() ? nullptr : &*it;
}

// A pending link from a created object to the owner, kept until connect() has checked every name;
// either name may be empty, but setCommon records only entries with at least one. `kind` views the
// static table, so it stays valid.
struct Connection {
  Object* object;
  std::string_view kind;
  std::string outlet;
  std::string action;
};

class NibBuilder {
 public:
  NibBuilder(std::string_view nibName, const NibClass& table) : nib_(nibName), table_(table) {}

  // Creates the top-level objects of the document; false with error() set on the first fault.
  bool build(const pugi::xml_document& document, std::vector<std::unique_ptr<Object>>& out);
  // Checks every connection against the owner, then makes them; false with error() set, the
  // owner untouched, on the first fault.
  bool connect(Object& owner, Outlets& outlets);
  // awakeFromNib on every created object, in document order.
  void wake() const;

  const std::string& error() const { return error_; }

 private:
  std::unique_ptr<Object> make(const pugi::xml_node& node, const Kind& kind);
  // `depth` counts the objects around the node, the top-level ones being at depth 1.
  std::unique_ptr<Object> makeChecked(const pugi::xml_node& node, bool topLevel, int depth);
  bool addChildViews(const pugi::xml_node& node, View& parent, int depth);
  bool addItems(const pugi::xml_node& node, Control& control, Children children);
  bool checkAttributes(const pugi::xml_node& node, const Kind& kind);
  bool setCommon(const pugi::xml_node& node, Object& object, const Kind& kind);
  std::optional<double> number(const pugi::xml_node& node, const char* attribute);
  std::optional<bool> flag(const pugi::xml_node& node, const char* attribute);
  std::optional<Rect> frame(const pugi::xml_node& node);
  bool fail(std::string message);
  bool badAttribute(const pugi::xml_node& node, const char* attribute);

  std::string nib_;
  const NibClass& table_;
  // Filled by setCommon in document order, parents before their children.
  std::vector<Connection> connections_;
  // Non-owning, in creation order; wake() walks it only after a load has succeeded.
  std::vector<Object*> created_;
  // Holds only the first fault; later messages are dropped by fail().
  std::string error_;
};

// Built by appending: g++ 12 at -O3 misreads a chain of operator+ here (-Wrestrict).
std::string cannotBeInside(const pugi::xml_node& child, const pugi::xml_node& parent) {
  std::string message = "<";
  message += child.name();
  message += "> cannot be inside <";
  message += parent.name();
  message += ">";
  return message;
}

// Returns false so callers can write `return fail(...)`. Keeping only the first message means a
// later message raised by the same fault cannot overwrite the one that names its cause.
bool NibBuilder::fail(std::string message) {
  if (error_.empty()) {
    error_ = std::move(message);
  }
  return false;
}

bool NibBuilder::badAttribute(const pugi::xml_node& node, const char* attribute) {
  return fail("attribute " + std::string(attribute) + "=\"" + node.attribute(attribute).value() +
              "\" of <" + node.name() + "> is not valid");
}

// A missing attribute yields nullopt with no error; a present one that does not parse also yields
// nullopt but records the fault. Callers tell the two apart by error_, not by the return value.
std::optional<double> NibBuilder::number(const pugi::xml_node& node, const char* attribute) {
  pugi::xml_attribute a = node.attribute(attribute);
  if (!a) {
    return std::nullopt;
  }
  std::optional<double> value = parsePlainNumber(a.value());
  if (!value) {
    badAttribute(node, attribute);
  }
  return value;
}

// Only the exact texts "true" and "false" are accepted. For example, "True", "1" and an empty
// value all fail.
std::optional<bool> NibBuilder::flag(const pugi::xml_node& node, const char* attribute) {
  std::string_view text = node.attribute(attribute).value();
  if (!node.attribute(attribute)) {
    return std::nullopt;
  }
  if (text == "true" || text == "false") {
    return text == "true";
  }
  badAttribute(node, attribute);
  return std::nullopt;
}

std::optional<Rect> NibBuilder::frame(const pugi::xml_node& node) {
  if (!node.attribute("frame")) {
    return std::nullopt;
  }
  std::istringstream in(node.attribute("frame").value());
  std::string parts[4];
  std::string extra;
  in >> parts[0] >> parts[1] >> parts[2] >> parts[3];
  // An empty fourth part means fewer than four tokens, and a successful extra read means more than
  // four. For example, "0 0 260" and "0 0 260 120 5" are both refused, while "8 90 80 20" passes
  // on to the number checks.
  if (parts[3].empty() || (in >> extra)) {
    badAttribute(node, "frame");
    return std::nullopt;
  }
  double v[4];
  for (int i = 0; i < 4; ++i) {
    std::optional<double> n = parsePlainNumber(parts[i]);
    if (!n) {
      badAttribute(node, "frame");
      return std::nullopt;
    }
    v[i] = *n;
  }
  return Rect{v[0], v[1], v[2], v[3]};
}

bool NibBuilder::checkAttributes(const pugi::xml_node& node, const Kind& kind) {
  // Attributes every kind takes; "action" and "enabled" are added only for kinds marked isControl.
  static const std::vector<std::string_view> common{"outlet", "frame", "tag", "hidden"};
  static const std::vector<std::string_view> control{"action", "enabled"};
  for (pugi::xml_attribute a : node.attributes()) {
    std::string_view name = a.name();
    auto in = [name](const std::vector<std::string_view>& list) {
      return std::find(list.begin(), list.end(), name) != list.end();
    };
    // For example, action="x:" on a <view> fails here as an unknown attribute, so connect() sees
    // actions only from control kinds.
    if (!in(common) && !in(kind.attributes) && !(kind.isControl && in(control))) {
      return fail("unknown attribute \"" + std::string(name) + "\" of <" + node.name() + ">");
    }
  }
  return true;
}

bool NibBuilder::setCommon(const pugi::xml_node& node, Object& object, const Kind& kind) {
  // A window may take both this branch and the Window branch below, depending on its class; the
  // Window branch also sizes the content view.
  auto* view = dynamic_cast<View*>(&object);
  if (view != nullptr) {
    if (std::optional<Rect> r = frame(node)) {
      view->setFrame(*r);
    }
    if (std::optional<bool> hidden = flag(node, "hidden")) {
      view->setHidden(*hidden);
    }
  }
  if (auto* control = dynamic_cast<Control*>(&object)) {
    if (std::optional<double> tag = number(node, "tag")) {
      // The cast truncates toward zero. For example, tag="3.7" gives 3 and tag="-2.5" gives -2.
      control->setTag(static_cast<long>(*tag));
    }
    if (std::optional<bool> enabled = flag(node, "enabled")) {
      control->setEnabled(*enabled);
    }
  }
  if (auto* window = dynamic_cast<Window*>(&object)) {
    if (std::optional<Rect> r = frame(node)) {
      window->setFrame(*r);
      // The content view takes the window's size at the origin. For example, frame "10 20 300 200"
      // gives the content view {0, 0, 300, 200}.
      window->contentView()->setFrame({0, 0, r->width, r->height});
    }
  }
  std::string outlet = node.attribute("outlet").value();
  std::string action = node.attribute("action").value();
  // An outlet or action attribute that is present but empty counts as absent.
  if (!outlet.empty() || !action.empty()) {
    connections_.push_back({&object, kind.name, outlet, action});
  }
  // frame(), flag() and number() report faults only through fail(), so error_ is the single signal
  // that one of them rejected a value.
  return error_.empty();
}

std::unique_ptr<Object> NibBuilder::make(const pugi::xml_node& node, const Kind& kind) {
  const std::string_view name = kind.name;
  auto buttonOf = [&](ButtonType type) {
    auto button = std::make_unique<Button>(type);
    button->setTitle(node.attribute("title").value());
    if (std::optional<double> state = number(node, "state")) {
      button->setState(static_cast<int>(*state));
    }
    return button;
  };
  if (name == "window") {
    auto window = std::make_unique<Window>();
    window->setTitle(node.attribute("title").value());
    return window;
  }
  if (name == "view") {
    return std::make_unique<View>();
  }
  if (name == "box") {
    auto box = std::make_unique<Box>();
    box->setTitle(node.attribute("title").value());
    return box;
  }
  if (name == "custom-view") {
    // Looked up in the owner's table and its bases; creation happens through the entry's make
    // function.
    const NibViewClass* cls = table_.findViewClass(node.attribute("class").value());
    if (cls == nullptr) {
      fail("unknown view class \"" + std::string(node.attribute("class").value()) +
           "\" for owner class " + table_.className());
      return nullptr;
    }
    return cls->make();
  }
  if (name == "label" || name == "text-field") {
    auto field = std::make_unique<TextField>();
    field->setStringValue(node.attribute("text").value());
    // Short-circuiting means "editable" is read only for text-field. A text-field is editable
    // unless the attribute says "false", and a label is never editable.
    field->setEditable(name == "text-field" && flag(node, "editable").value_or(true));
    return field;
  }
  if (name == "validating-text-field") {
    std::optional<double> type = number(node, "unit-type");
    // Rejects values outside the range bounded by the two unit-type constants and any fractional
    // value. A missing attribute passes and falls back to kUnitTypeCount below.
    if (type && (*type < kUnitTypeCount || *type > kUnitTypeAngle || *type != int(*type))) {
      badAttribute(node, "unit-type");
      return nullptr;
    }
    const UnitFieldMaker maker = unitFieldMaker();
    // The maker is set elsewhere; without one, no validating field can be built.
    if (maker == nullptr) {
      fail("no maker of <validating-text-field> is set");
      return nullptr;
    }
    return maker(static_cast<int>(type.value_or(kUnitTypeCount)));
  }
  if (name == "button") {
    static const std::vector<std::pair<std::string_view, ButtonType>> types{
        {"push", ButtonType::Push},
        {"toggle", ButtonType::Toggle},
        {"checkbox", ButtonType::Checkbox},
        {"radio", ButtonType::Radio}};
    // A missing type means push. A present but empty type="" does not match the list and fails.
    std::string_view wanted = node.attribute("type") ? node.attribute("type").value() : "push";
    auto it = std::find_if(types.begin(), types.end(), [&](auto& t) { return t.first == wanted; });
    if (it == types.end()) {
      badAttribute(node, "type");
      return nullptr;
    }
    return buttonOf(it->second);
  }
  if (name == "checkbox" || name == "radio") {
    return buttonOf(name == "checkbox" ? ButtonType::Checkbox : ButtonType::Radio);
  }
  if (name == "pop-up") {
    return std::make_unique<PopUpButton>();
  }
  if (name == "slider") {
    auto slider = std::make_unique<Slider>();
    slider->setMinValue(number(node, "min").value_or(0));
    slider->setMaxValue(number(node, "max").value_or(1));
    // When "value" is absent the slider starts at its minimum, which is already set from "min" or
    // defaults to 0.
    slider->setDoubleValue(number(node, "value").value_or(slider->minValue()));
    return slider;
  }
  // Every other kind in kinds() has returned above, and makeChecked passes only kinds found in
  // that table, so what reaches here is a segmented-control.
  return std::make_unique<SegmentedControl>();
}

bool NibBuilder::addItems(const pugi::xml_node& node, Control& control, Children children) {
  // Pop-ups read <item title>, segmented controls read <segment label>.
  const char* element = children == Children::Items ? "item" : "segment";
  const char* text = children == Children::Items ? "title" : "label";
  for (pugi::xml_node child : node.children()) {
    // Text and other non-element nodes are skipped; any element with a different name fails.
    if (child.type() != pugi::node_element) {
      continue;
    }
    if (std::string_view(child.name()) != element) {
      return fail(cannotBeInside(child, node));
    }
    if (auto* popUp = dynamic_cast<PopUpButton*>(&control)) {
      popUp->addItemWithTitle(child.attribute(text).value());
    } else if (auto* segments = dynamic_cast<SegmentedControl*>(&control)) {
      // Grows the count by one, then labels the new last segment. For example, from 2 segments the
      // count becomes 3 and the label goes to index 2.
      segments->setSegmentCount(segments->segmentCount() + 1);
      segments->setLabel(child.attribute(text).value(), segments->segmentCount() - 1);
    }
  }
  // Applied only after every child has been added, so the selection is set on a control that
  // already holds its items.
  if (std::optional<double> selected = number(node, "selected")) {
    control.setDoubleValue(*selected);
  }
  return error_.empty();
}

bool NibBuilder::addChildViews(const pugi::xml_node& node, View& parent, int depth) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) {
      continue;
    }
    // The depth grows by one per nesting level, so a too-deep tree fails before recursing any
    // further.
    std::unique_ptr<Object> object = makeChecked(child, /*topLevel=*/false, depth + 1);
    if (!object) {
      return false;
    }
    auto* view = dynamic_cast<View*>(object.get());
    if (view == nullptr) {
      return fail(cannotBeInside(child, node));
    }
    // Ownership moves from the Object pointer to a View pointer; on the failure path above, the
    // unique_ptr still destroys the object.
    object.release();
    parent.addSubview(std::unique_ptr<View>(view));
  }
  return true;
}

std::unique_ptr<Object> NibBuilder::makeChecked(const pugi::xml_node& node, bool topLevel,
                                                int depth) {
  // For example, top-level objects are at depth 1, so an element nested 513 levels deep under
  // <nib> is refused.
  if (depth > kMaxNibDepth) {
    fail("its objects nest more than " + std::to_string(kMaxNibDepth) + " deep");
    return nullptr;
  }
  const Kind* kind = findKind(node.name());
  if (kind == nullptr) {
    fail("unknown object kind <" + std::string(node.name()) + ">");
    return nullptr;
  }
  if (kind->name == "window" && !topLevel) {
    fail("<window> must be a top-level object");
    return nullptr;
  }
  if (!checkAttributes(node, *kind)) {
    return nullptr;
  }
  std::unique_ptr<Object> object = make(node, *kind);
  if (!object || !setCommon(node, *object, *kind)) {
    return nullptr;
  }
  // Recorded before the children are built, so wake() visits each parent before its children, in
  // document order.
  created_.push_back(object.get());
  bool ok = true;
  // Windows and boxes take their subviews into their content view; view and custom-view take them
  // directly.
  if (kind->children == Children::Views) {
    View* parent = nullptr;
    if (auto* window = dynamic_cast<Window*>(object.get())) {
      parent = window->contentView();
    } else if (auto* box = dynamic_cast<Box*>(object.get())) {
      parent = box->contentView();
    } else {
      parent = dynamic_cast<View*>(object.get());
    }
    ok = addChildViews(node, *parent, depth);
  } else if (kind->children != Children::None) {
    ok = addItems(node, dynamic_cast<Control&>(*object), kind->children);
  } else if (node.first_child()) {
    ok = fail("<" + std::string(node.name()) + "> cannot hold anything");
  }
  return ok ? std::move(object) : nullptr;
}

bool NibBuilder::build(const pugi::xml_document& document,
                       std::vector<std::unique_ptr<Object>>& out) {
  pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "nib") {
    return fail("the root element is <" + std::string(root.name()) + ">, not <nib>");
  }
  std::string_view owner = root.attribute("owner").value();
  // The owner attribute must equal the table's class name exactly.
  if (owner != table_.className()) {
    return fail("it names owner class \"" + std::string(owner) + "\", the owner is " +
                table_.className());
  }
  for (pugi::xml_node child : root.children()) {
    if (child.type() != pugi::node_element) {
      continue;
    }
    // On the first failure the objects already moved to `out` stay there; load() discards them
    // together with its local vector.
    std::unique_ptr<Object> object = makeChecked(child, /*topLevel=*/true, 1);
    if (!object) {
      return false;
    }
    out.push_back(std::move(object));
  }
  return true;
}

// Three checking passes (outlets, actions, required outlets) run before a single applying pass.
// `outlets` is filled while checking; on failure load() discards it, so the owner is never
// touched.
bool NibBuilder::connect(Object& owner, Outlets& outlets) {
  const std::string& cls = table_.className();
  for (const Connection& c : connections_) {
    if (c.outlet.empty()) {
      continue;
    }
    const NibOutlet* outlet = table_.findOutlet(c.outlet);
    if (outlet == nullptr) {
      return fail("unknown outlet \"" + c.outlet + "\" for owner class " + cls);
    }
    if (!outlet->fits(owner, *c.object)) {
      return fail("outlet \"" + c.outlet + "\" of " + cls + " does not take a <" +
                  std::string(c.kind) + ">");
    }
    // emplace leaves an existing entry in place, so a second object naming the same outlet is
    // caught here.
    if (!outlets.emplace(c.outlet, c.object).second) {
      return fail("outlet \"" + c.outlet + "\" is connected twice");
    }
  }
  for (const Connection& c : connections_) {
    if (c.action.empty()) {
      continue;
    }
    const NibAction* action = table_.findAction(c.action);
    if (action == nullptr) {
      return fail("unknown action \"" + c.action + "\" for owner class " + cls);
    }
    // Action attributes were accepted by checkAttributes only on control kinds, so this cast
    // applies only to objects of those kinds.
    if (!action->fits(owner, dynamic_cast<Control&>(*c.object))) {
      return fail("action \"" + c.action + "\" of " + cls + " cannot be sent by a <" +
                  std::string(c.kind) + ">");
    }
  }
  // Compared against the outlets gathered above; an outlet named only in a base table counts too.
  for (const std::string& required : table_.requiredOutlets()) {
    if (!outlets.contains(required)) {
      return fail("the required outlet \"" + required + "\" of " + cls + " is not connected");
    }
  }
  // Every name checked: only now does the owner change.
  for (const Connection& c : connections_) {
    if (!c.outlet.empty()) {
      // findOutlet cannot return nullptr here because the first pass found every name.
      table_.findOutlet(c.outlet)->connect(owner, *c.object);
    }
    if (!c.action.empty()) {
      table_.findAction(c.action)->bind(owner, dynamic_cast<Control&>(*c.object));
    }
  }
  return true;
}

void NibBuilder::wake() const {
  for (Object* object : created_) {
    object->awakeFromNib();
  }
}

// The single log line the header promises for each failed load.
void logFailure(std::string_view name, std::string_view reason) {
  log("Could not load nib \"" + std::string(name) + "\": " + std::string(reason));
}

// Binary mode reads the bytes unchanged; only a failure to open the file is reported.
bool readFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  std::ostringstream contents;
  contents << in.rdbuf();
  text = contents.str();
  return true;
}

// Loads the nib; the top-level objects go to `out`, or to the owner when `out` is null. Either
// way they are in their keeper's hands before anything wakes.
bool load(std::string_view xml, std::string_view name, NibOwner& owner,
          std::vector<std::unique_ptr<Object>>* out) {
  pugi::xml_document document;
  // A failed parse is reported with pugixml's description and the byte offset it gives.
  pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    logFailure(name, std::string("not well-formed XML (") + parsed.description() + " at offset " +
                         std::to_string(parsed.offset) + ")");
    return false;
  }
  NibBuilder builder(name, owner.nibClass());
  std::vector<std::unique_ptr<Object>> objects;
  Outlets outlets;
  // Short-circuiting means connect() runs only after build() has created every object.
  if (!builder.build(document, objects) || !builder.connect(owner, outlets)) {
    logFailure(name, builder.error());
    return false;
  }
  if (out != nullptr) {
    // With a caller-supplied `out`, the owner keeps only the outlet pointers and the caller keeps
    // the objects.
    owner.adoptNibObjects({}, outlets);
    for (auto& object : objects) {
      out->push_back(std::move(object));
    }
  } else {
    owner.adoptNibObjects(std::move(objects), outlets);
  }
  // The created objects wake before the owner, so its awakeFromNib sees them awake and connected.
  builder.wake();
  owner.awakeFromNib();
  return true;
}

}  // namespace

bool instantiateNib(std::string_view xml, std::string_view name, NibOwner& owner,
                    std::vector<std::unique_ptr<Object>>& topLevelObjects) {
  return load(xml, name, owner, &topLevelObjects);
}

bool loadNibText(std::string_view xml, std::string_view name, NibOwner& owner) {
  return load(xml, name, owner, nullptr);
}

bool loadNibFile(const std::filesystem::path& path, NibOwner& owner) {
  std::string xml;
  // The stem drops the folder and extension. For example, "/res/Panel.nib" gives "Panel".
  const std::string name = path.stem().string();
  if (!readFile(path, xml)) {
    logFailure(name, "no file " + path.string());
    return false;
  }
  return loadNibText(xml, name, owner);
}

std::optional<std::filesystem::path> pathForNib(std::string_view name, Bundle* bundle) {
  if (bundle == nullptr) {
    return std::nullopt;
  }
  std::filesystem::path path =
      std::filesystem::path(bundle->resourcePath()) / (std::string(name) + ".nib");
  std::error_code ec;
  // The error_code overload turns filesystem errors into nullopt instead of an exception.
  return std::filesystem::is_regular_file(path, ec) ? std::optional(path) : std::nullopt;
}

bool loadNibNamed(std::string_view name, Bundle* bundle, NibOwner& owner) {
  // Checked here as well as in pathForNib so the log line can say why the lookup found nothing.
  if (bundle == nullptr) {
    logFailure(name, "no bundle to look in");
    return false;
  }
  std::optional<std::filesystem::path> path = pathForNib(name, bundle);
  if (!path) {
    logFailure(name, "no file " + std::string(name) + ".nib in " + bundle->resourcePath());
    return false;
  }
  return loadNibFile(*path, owner);
}

}  // namespace kit
