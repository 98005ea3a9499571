/*
 * Turns the client's class descriptions into two sets of texts: Markdown pages for people and Lua
 * annotations for an editor. Generate records every registered name, sorts the classes and groups
 * them by namespace, then has Page and LuaFile build one file of each sort per namespace. Both
 * walk the same member tables and share TypeText, whose Style argument decides how a type is
 * spelt, and ParametersOf, which pairs parameters with names and defaults. PlaceOf depends on the
 * recorded names, so they must be complete before anything is grouped or linked. Nothing is
 * written to disk here; the caller gets a map from file name to text.
 */
#include "reference/reference.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/base/text.h"
#include "engine/reflect/member.h"

namespace Reference {
namespace {

using Engine::Argument;
using Engine::Constant;
using Engine::MemberTables;
using Engine::Operation;
using Engine::Overload;
using Engine::Property;
using Engine::Shape;
using Engine::TypeInfo;
using Engine::TypeKind;
using Engine::ValueKind;

// Goes into every generated file as a comment, so that a reader knows not to edit it by hand.
constexpr std::string_view kGenerated =
    "Written by marchland-reference from the class descriptions: run `make reference`";

/// Page: names within the page's namespace are short. Lua: annotations, where a parameter also takes a plain table.
enum class Style { Page, Lua, LuaParameter };

/// Every registered class, whether or not the reference lists it: a nested one hangs under its class all the same.
std::set<std::string, std::less<>> g_registered;

bool IsRegisteredName(std::string_view name) { return g_registered.contains(name); }

/// Where a class is listed: its namespace ("" for none) and its name within it ("Camera.ClearFlags").
struct Place {
  std::string space;
  std::string local;
};

// Finds where the namespace ends by looking for the shortest leading part of the name that is
// itself a class. For "Engine.Camera.ClearFlags", "Engine" is no class but "Engine.Camera" is, so
// the result is "Engine" and "Camera.ClearFlags". If no leading part is a class, the split is at
// the last dot.
Place PlaceOf(const TypeInfo& type) {
  const std::string& full = type.FullName();
  for (size_t dot = full.find('.'); dot != std::string::npos; dot = full.find('.', dot + 1)) {
    if (!IsRegisteredName(std::string_view(full).substr(0, dot))) continue;
    const size_t start = full.rfind('.', dot - 1);
    // The outer class has no namespace, so neither has the nested one, and its local name is the
    // whole name.
    if (start == std::string::npos) return {"", full};
    return {full.substr(0, start), full.substr(start + 1)};
  }
  const size_t last = full.rfind('.');
  if (last == std::string::npos) return {"", full};
  return {full.substr(0, last), full.substr(last + 1)};
}

// Classes without a namespace share the page Host.md. LinkTo, Index and Generate all take the name
// from here, so links and files agree.
std::string PageOf(std::string_view space) { return fmt::format("{}.md", space.empty() ? "Host" : space); }
std::string LuaFileOf(std::string_view space) { return fmt::format("lua/{}.lua", space.empty() ? "Host" : space); }
std::string TitleOf(std::string_view space) { return space.empty() ? "Host" : fmt::format("Host.{}", space); }

/// As a heading's link target is made from its text.
std::string Anchor(std::string_view heading) {
  std::string anchor;
  for (const char c : heading) {
    // Other characters, dots among them, are dropped: "Camera.ClearFlags" gives
    // "cameraclearflags". WriteClass uses the same local name as its heading, which is what makes
    // the links meet.
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') {
      anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (c == ' ') {
      anchor += '-';
    }
  }
  return anchor;
}

/// A link to a class's section, from the page of `space`.
std::string LinkTo(const TypeInfo& type, std::string_view space) {
  const Place place = PlaceOf(type);
  const std::string target = fmt::format("#{}", Anchor(place.local));
  // On its own page a class is linked by its local name and a bare anchor. From another page the
  // link shows the full name and starts with the page's file.
  if (place.space == space) return fmt::format("[{}]({})", place.local, target);
  return fmt::format("[{}]({}{})", type.FullName(), PageOf(place.space), target);
}

std::string ClassText(const TypeInfo& type, Style style, std::string_view space) {
  // A class that was never registered has no section and no annotation to point at, so its name
  // would lead nowhere.
  if (!type.IsRegistered()) return "any";
  const std::string& full = type.FullName();
  // The dot after the namespace is checked too: on the page of "Engine", "Engine.Light" becomes
  // "Light", but "EngineTools.Light" must stay whole. The Lua styles keep the full name, because
  // annotations have no current namespace.
  if (style == Style::Page && !space.empty() && full.starts_with(space) && full.size() > space.size() &&
      full[space.size()] == '.') {
    return full.substr(space.size() + 1);
  }
  return full;
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  std::string joined;
  for (const std::string& item : items) {
    if (!joined.empty()) joined += separator;
    joined += item;
  }
  return joined;
}

// Declared ahead because shapes nest: TypeText calls the function and collection writers, and they
// call it for their inner shapes.
std::string TypeText(const Shape& shape, Style style, std::string_view space);

// Spells a callback or an event. A function of an integer and a string is "function(integer,
// string)" on a page and "fun(a1: integer, a2: string)" in Lua, where parameters need names and
// the shape gives none.
std::string FunctionText(const Shape& shape, Style style, std::string_view space) {
  const bool lua = style != Style::Page;
  std::vector<std::string> arguments;
  for (size_t i = 0; i < shape.inner.size(); ++i) {
    // LuaParameter falls back to Lua here, since a callback's arguments come from the client and
    // are never the plain tables that a script may pass in.
    const std::string type = TypeText(shape.inner[i], lua ? Style::Lua : Style::Page, space);
    arguments.push_back(lua ? fmt::format("a{}: {}", i + 1, type) : type);
  }
  if (shape.detail == Shape::Event) {
    return lua ? fmt::format("Host.Event<fun({})>", Join(arguments, ", "))
               : fmt::format("event({})", Join(arguments, ", "));
  }
  // Only for functions: an event without arguments has returned above as "event()" or
  // "Host.Event<fun()>".
  if (shape.inner.empty()) return "function";
  return fmt::format("{}({})", lua ? "fun" : "function", Join(arguments, ", "));
}

/// An element of a list or a map: an object that it holds is never nil, though it may be destroyed.
std::string ElementText(Shape shape, Style style, std::string_view space) {
  // The shape is a copy, so clearing the flag does not touch the class description it came from.
  shape.takes_nil = false;
  return TypeText(shape, style, space);
}

// Spells a list or a map. As a Lua parameter a list of integers is "Host.List<integer>|integer[]",
// because a plain table serves as well; elsewhere it is only the part before the bar. The inner
// types use the plain Lua style, so the alternative is offered at the outermost level only.
std::string CollectionText(const Shape& shape, Style style, std::string_view space) {
  const Style inner = style == Style::Page ? Style::Page : Style::Lua;
  const std::string prefix = style == Style::Page ? "" : "Host.";
  if (shape.detail == Shape::List && shape.inner.size() == 1) {
    const std::string element = ElementText(shape.inner[0], inner, space);
    std::string text = fmt::format("{}List<{}>", prefix, element);
    // The brackets bind tighter than a bar, so "a|b[]" would mean a, or a list of b. An element
    // that contains a bar is therefore written as "any[]".
    if (style == Style::LuaParameter)
      text += fmt::format("|{}[]", element.find('|') == std::string::npos ? element : "any");
    return text;
  }
  if (shape.detail == Shape::Map && shape.inner.size() == 2) {
    const std::string key = ElementText(shape.inner[0], inner, space);
    const std::string value = ElementText(shape.inner[1], inner, space);
    std::string text = fmt::format("{}Map<{}, {}>", prefix, key, value);
    if (style == Style::LuaParameter) text += fmt::format("|table<{}, {}>", key, value);
    return text;
  }
  return "table";
}

// Gives the text of any shape in one of the three styles. The switch spells the type itself, and
// the end of the method adds the mark for nil; cases that return directly skip that mark.
std::string TypeText(const Shape& shape, Style style, std::string_view space) {
  std::string text;
  switch (shape.kind) {
    case Shape::Boolean:
      text = "boolean";
      break;
    case Shape::Integer:
      // An integer that carries a type is shown by that type's name, so an enumeration does not
      // read as a bare number.
      text = shape.type ? ClassText(shape.type(), style, space) : "integer";
      break;
    case Shape::Number:
      text = "number";
      break;
    case Shape::Text:
      text = "string";
      break;
    case Shape::Instance:
    case Shape::Record:
      text = shape.type ? ClassText(shape.type(), style, space) : "any";
      break;
    case Shape::Collection:
      text = CollectionText(shape, style, space);
      break;
    case Shape::Function:
      text = FunctionText(shape, style, space);
      // A function always takes nil, and a page need not say so; an event is there to read even when it has no
      // listener.
      if (style == Style::Page || shape.detail == Shape::Event) return text;
      break;
    case Shape::Type:
      text = style == Style::Page ? "type" : "Host.Type";
      break;
    case Shape::Any:
    case Shape::Out:
      return "any";
  }
  // "any" covers nil already, whether it came from the shape or from a class that is not
  // registered.
  if (!shape.takes_nil || text == "any") return text;
  // In Lua a question mark is put only after a plain name, as in "Engine.Transform?". After a
  // union, a generic or a function type it could attach to the last part alone, so those get
  // "|nil": "Host.List<integer>|nil".
  return style == Style::Page || text.find_first_of("|<(") == std::string::npos ? text + "?" : text + "|nil";
}

// Makes a literal that is valid in Lua source. A newline becomes backslash and n, which also keeps
// the text on one line; a raw one would break a table row or an annotation.
std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    quoted += c;
  }
  return quoted + "\"";
}

// Writes a constant or a default as a script would. Kinds without a literal form here come out as
// nil.
std::string ValueText(const Argument& value) {
  switch (value.Kind()) {
    case ValueKind::Boolean:
      return value.Boolean() ? "true" : "false";
    case ValueKind::Integer:
      return fmt::format("{}", value.Integer());
    case ValueKind::Number:
      return fmt::format("{}", value.Number());
    case ValueKind::Text:
      return Quote(value.Text());
    default:
      return "nil";
  }
}

std::string ConstantType(const Argument& value) {
  switch (value.Kind()) {
    case ValueKind::Boolean:
      return "boolean";
    case ValueKind::Integer:
      return "integer";
    case ValueKind::Number:
      return "number";
    case ValueKind::Text:
      return "string";
    default:
      return "any";
  }
}

// The walk starts at the class itself, so Engine.Component counts as a component too.
bool IsComponent(const TypeInfo& type) {
  for (const TypeInfo* base = &type; base; base = base->base) {
    if (base->FullName() == "Engine.Component") return true;
  }
  return false;
}

/// A class that has no instances to speak of: it is only a home for statics.
bool HasInstances(const TypeInfo& type) {
  const MemberTables& members = type.Members();
  if (type.Kind() == TypeKind::Static || type.Kind() == TypeKind::Enum) return false;
  // Only a record without a base can still turn out to be a mere home for statics. It needs at
  // least one field, property, method, operator or constructor to count as having instances;
  // statics and constants do not help.
  if (type.Kind() != TypeKind::Record || type.base) return true;
  return !members.fields.empty() || !members.properties.empty() || !members.methods.empty() ||
         !members.operators.empty() || !members.constructors.overloads.empty();
}

std::string KindText(const TypeInfo& type) {
  // Settled before the switch, so a record that holds nothing but statics is not described as
  // copied by value.
  if (!HasInstances(type)) return type.Kind() == TypeKind::Enum ? "enumeration" : "statics only";
  switch (type.Kind()) {
    case TypeKind::SceneObject:
      return IsComponent(type) ? "component" : "scene object";
    case TypeKind::Interface:
      return "interface that components implement";
    case TypeKind::Shared:
      return "object";
    case TypeKind::Record:
      return "record, copied by value";
    default:
      return "statics only";
  }
}

/// The root of a family of scene objects, which gets the binding's own `IsNull` and `GetInstanceID`.
bool IsSceneObjectRoot(const TypeInfo& type) { return type.Kind() == TypeKind::SceneObject && !type.base; }

// Tells whether a class can be made without arguments even if no constructor is listed. Records
// always can, if they have instances; other classes need a make_shared function.
bool IsDefaultConstructible(const TypeInfo& type) {
  return HasInstances(type) && (type.Kind() == TypeKind::Record || type.make_shared);
}

bool IsEvent(const Shape& shape) { return shape.kind == Shape::Function && shape.detail == Shape::Event; }

// A property is backed either by a variable, whose shape is known directly, or by a getter, whose
// first result stands for it. A property with neither, such as one that can only be set, gets a
// default Shape.
Shape PropertyShape(const Property& property) {
  if (property.variable.ops) return property.variable.ops->shape;
  return property.getter.results.empty() ? Shape{} : property.getter.results.front();
}

bool IsWritable(const Property& property) { return property.writes_variable || property.setter.run; }

// A bar would end the table cell, even between backticks.
std::string Cell(std::string_view text) { return Engine::ReplaceAll(text, "|", "\\|"); }

/// The parameters that take an argument, each with its name where the description gives one.
struct Parameter {
  std::string name;
  // Points into the overload that ParametersOf was given, as does the fallback, so a Parameter
  // must not outlive that overload.
  const Shape* shape;
  const Argument* fallback;  // Null unless it may be left out.
};

std::vector<Parameter> ParametersOf(const Overload& overload) {
  std::vector<Parameter> parameters;
  const int arity = overload.Arity();
  // Defaults belong to the last parameters. With three arguments and one default this is 2, so
  // only the parameter at index 2 gets a fallback.
  const int first_default = arity - static_cast<int>(overload.defaults.size());
  for (const Shape& shape : overload.parameters) {
    // Skipped before the index is taken, so names and defaults are counted over the parameters
    // that take an argument. The page shows out values among the results instead.
    if (shape.kind == Shape::Out) continue;
    const int index = static_cast<int>(parameters.size());
    const std::string name = index < std::ssize(overload.names) ? overload.names[index] : "";
    parameters.push_back({name, &shape, index >= first_default ? &overload.DefaultAt(index) : nullptr});
  }
  return parameters;
}

// The pages

/// An enumeration's default by its name.
std::string DefaultText(const Parameter& parameter, std::string_view space) {
  const Shape& shape = *parameter.shape;
  // Call this only for a parameter with a fallback, as the pointer is followed unchecked. An
  // enumeration's default reads "Space.Self" on the page of Engine rather than its number.
  if (shape.kind == Shape::Integer && shape.type && parameter.fallback->Kind() == ValueKind::Integer) {
    return fmt::format("{}.{}", ClassText(shape.type(), Style::Page, space),
                       Engine::EnumName(shape.type(), parameter.fallback->Integer()));
  }
  return ValueText(*parameter.fallback);
}

/// One that a script may call with no arguments.
bool TakesNothing(const Overload& overload) { return overload.Arity() == static_cast<int>(overload.defaults.size()); }

/// A constructor's result goes without saying.
std::string PageSignature(const Overload& overload, std::string_view space, bool with_results = true) {
  // Builds, for example, "(target: Transform, space: Space = Space.Self) → boolean". Unnamed
  // parameters show only their type, and the arrow is left out when there are no results.
  std::vector<std::string> parameters;
  for (const Parameter& parameter : ParametersOf(overload)) {
    std::string text = TypeText(*parameter.shape, Style::Page, space);
    if (!parameter.name.empty()) text = fmt::format("{}: {}", parameter.name, text);
    if (parameter.fallback) text += fmt::format(" = {}", DefaultText(parameter, space));
    parameters.push_back(text);
  }
  std::string text = fmt::format("({})", Join(parameters, ", "));
  std::vector<std::string> results;
  for (const Shape& result : overload.results) results.push_back(TypeText(result, Style::Page, space));
  if (!results.empty() && with_results) text += fmt::format(" → {}", Join(results, ", "));
  return text;
}

/// `lines` come first: members that the binding gives every class of a kind.
void WriteOperations(std::string& page, std::string_view heading, const std::list<Operation>& operations,
                     std::string_view space, std::string_view lines = "") {
  // Leaves out the heading too, so a page has no empty sections. With `lines` the section is
  // written even if the class lists no operations of its own.
  if (operations.empty() && lines.empty()) return;
  page += fmt::format("{}\n\n{}", heading, lines);
  for (const Operation& operation : operations) {
    // Each overload gets a bullet of its own under the same name, with its own summary.
    for (const Overload& overload : operation.overloads) {
      page += fmt::format("- `{}{}`", operation.name, PageSignature(overload, space));
      if (!overload.summary.empty()) page += fmt::format(": {}", overload.summary);
      page += '\n';
    }
  }
  page += '\n';
}

void WriteProperties(std::string& page, std::string_view heading, const std::list<Property>& properties, bool events,
                     std::string_view space) {
  // Events are kept in the same list as other properties, so WriteClass calls this twice per list,
  // once for each value of `events`, and this test makes every property appear in exactly one of
  // the two tables.
  const auto chosen = [&](const Property& property) { return IsEvent(PropertyShape(property)) == events; };
  if (std::ranges::none_of(properties, chosen)) return;
  page += fmt::format("{}\n\n| name | type | access | |\n|---|---|---|---|\n", heading);
  for (const Property& property : properties) {
    if (!chosen(property)) continue;
    page += fmt::format("| `{}` | `{}` | {} | {} |\n", property.name,
                        Cell(TypeText(PropertyShape(property), Style::Page, space)),
                        IsWritable(property) ? "read-write" : "read-only", Cell(property.summary));
  }
  page += '\n';
}

// These two are added by the binding and so are in no member table. The text has to agree with
// Host.SceneObject in kBuiltins, and must end with a newline, since the bullets of the listed
// methods follow directly.
constexpr std::string_view kSceneObjectMethods =
    "- `IsNull() → boolean`: Whether the object has been destroyed; a destroyed object is not nil.\n"
    "- `GetInstanceID() → integer`: A number that no other object of this run has.\n";

// Writes one class's section, starting with the heading that links aim at. Sections without
// members write nothing, so the fixed order of calls below is the order on the page. `nested`
// holds only classes directly inside this one; they have sections of their own.
void WriteClass(std::string& page, const TypeInfo& type, const std::vector<const TypeInfo*>& nested) {
  const Place place = PlaceOf(type);
  const MemberTables& members = type.Members();
  page += fmt::format("## {}\n\n`Host.{}` · {}", place.local, type.FullName(), KindText(type));
  if (type.base) page += fmt::format(" · inherits {}", LinkTo(*type.base, place.space));
  page += "\n\n";
  if (!members.summary.empty()) page += fmt::format("{}\n\n", members.summary);
  if (!nested.empty()) {
    std::vector<std::string> links;
    for (const TypeInfo* inner : nested) links.push_back(LinkTo(*inner, place.space));
    page += fmt::format("Nested: {}\n\n", Join(links, ", "));
  }

  // An enumeration has only its values to show, so it ends here and the sections for instances and
  // statics are skipped.
  if (type.Kind() == TypeKind::Enum) {
    if (!members.constants.empty()) page += "| value | |\n|---|---|\n";
    for (const Constant& value : members.constants) {
      page += fmt::format("| `{}` | {} |\n", value.name, ValueText(value.value));
    }
    page += '\n';
    return;
  }

  const std::string name(type.Name());
  if (!members.constructors.overloads.empty() || IsDefaultConstructible(type)) {
    page += "**Constructors**\n\n";
    // The empty constructor is added only if no listed one can be called without arguments. One
    // whose parameters all have defaults counts, as `Name()` already reaches it.
    const bool has_empty = std::ranges::any_of(members.constructors.overloads, &TakesNothing);
    if (IsDefaultConstructible(type) && !has_empty) page += fmt::format("- `{}()`\n", name);
    for (const Overload& overload : members.constructors.overloads) {
      page += fmt::format("- `{}{}`", name, PageSignature(overload, place.space, false));
      if (!overload.summary.empty()) page += fmt::format(": {}", overload.summary);
      page += '\n';
    }
    page += '\n';
  }
  WriteProperties(page, "**Properties**", members.properties, false, place.space);
  WriteProperties(page, "**Events** (`:Add(f)`, `:Remove(f)`)", members.properties, true, place.space);
  // Only the root of a family shows the binding's two methods; derived classes lead to them
  // through their "inherits" link.
  WriteOperations(page, "**Methods** (`object:Name()`)", members.methods, place.space,
                  IsSceneObjectRoot(type) ? kSceneObjectMethods : "");
  WriteProperties(page, "**Static properties**", members.static_properties, false, place.space);
  WriteProperties(page, "**Static events** (`:Add(f)`, `:Remove(f)`)", members.static_properties, true, place.space);
  WriteOperations(page, fmt::format("**Statics** (`{}.Name()`)", name), members.statics, place.space);
  WriteOperations(page, "**Operators**", members.operators, place.space);
  if (!members.constants.empty()) {
    page += "**Constants**\n\n| name | value |\n|---|---|\n";
    for (const Constant& constant : members.constants) {
      page += fmt::format("| `{}` | {} |\n", constant.name, ValueText(constant.value));
    }
    page += '\n';
  }
}

std::string Page(std::string_view space, const std::vector<const TypeInfo*>& types) {
  std::string page = fmt::format("# {}\n\n<!-- {}. -->\n\n", TitleOf(space), kGenerated);
  page += "[Index](README.md). ";
  if (space.empty()) {
    page += "The classes without a namespace: each is `Host.<Class>`.\n\n";
  } else {
    page += fmt::format("Each class is `{}.<Class>`.\n\n", TitleOf(space));
  }
  // A table of contents comes first, in the same sorted order as the sections after it.
  for (const TypeInfo* type : types) {
    const Place place = PlaceOf(*type);
    const std::string link = fmt::format("[{}](#{})", place.local, Anchor(place.local));
    page += fmt::format("- {}", link);
    if (!type->Members().summary.empty()) page += fmt::format(": {}", type->Members().summary);
    page += '\n';
  }
  page += '\n';
  for (const TypeInfo* type : types) {
    std::vector<const TypeInfo*> nested;
    const std::string prefix = type->FullName() + ".";
    // Picks the classes one level down: for "A", the class "A.B" is taken and "A.B.C" is not,
    // because a dot follows the prefix. The dot at the end of the prefix keeps "AB" from counting
    // as inside "A".
    for (const TypeInfo* other : types) {
      const std::string& full = other->FullName();
      if (full.starts_with(prefix) && full.find('.', prefix.size()) == std::string::npos) nested.push_back(other);
    }
    WriteClass(page, *type, nested);
  }
  while (page.ends_with("\n\n")) page.pop_back();
  // Each section ends with a blank line; the loop above trims the page to a single newline at its
  // end.
  return page;
}

// Writes the front page: a table of the namespaces with their class counts, then fixed text on how
// to read the pages. That text describes the notation of TypeText and PageSignature, so a change
// to either belongs here too.
std::string Index(const std::map<std::string, std::vector<const TypeInfo*>>& spaces) {
  std::string page = fmt::format("# Script reference\n\n<!-- {}. -->\n\n", kGenerated);
  page += R"(Every class, property, method, static, constructor, event and enumeration that a script can reach under
`Host`, as the client's own class descriptions give them. `make reference` writes these pages and the editor
annotations in `lua/` again; a test fails while they differ from what the client has.

| namespace | classes |
|---|---|
)";
  for (const auto& [space, types] : spaces) {
    page += fmt::format("| [{}]({}) | {} |\n", TitleOf(space), PageOf(space), types.size());
  }
  page += R"(
## Reading a page

- `object:Name(...)` calls a method, `Class.Name(...)` a static, and `Class(...)` a constructor. A component is made
  by `gameObject:AddComponent(typeof(Class))`, not by a constructor. A member of a base class is listed with the base.
- A parameter shows its name where the class gives one, else only its type; `= value` is what a left-out or nil
  argument stands for. `→` lists the results: the function's own, then its out and ref values as extra results.
- `T?` may be nil. An `integer` passes exactly, all 64 bits, where the member takes them; one that does not fit a
  smaller kind is an error. An enumeration's values are integers: `Host.Engine.Space.Self`.
- A record (`Vector3`, `Color`) is a copy: change it and assign it back. A table with its field names serves too.
- `List<T>` has `.Count` (and `.Length`), is indexed from 0 and has `Add`, `Insert`, `RemoveAt`, `Remove`,
  `IndexOf`, `Contains` and `Clear`; a list property is live. `Map<K, V>` has `.Count`, `.Keys`, `Add`, `Remove`,
  `ContainsKey`, `TryGetValue` (found, value) and `Clear`. A Lua table serves as either.
- `function(T)` is called with values of those types. An `event(T)` has `:Add(f)`, `:Remove(f)` and `:Clear()`;
  a read-write one may also be assigned a function, which then is its only listener.
- `typeof(Class)` is the class's type object (`type` here), with `Name` and `FullName`.
- Every scene object also has `IsNull()` and `GetInstanceID()`, and `tostring` gives its name and class.
- `pairs()` on a class table shows only its statics, constants and nested classes; these pages list the rest.

## Names in an editor

`lua/` holds annotations for the Lua language server (LuaLS), so that an editor completes these names and marks a
misspelt one before anything runs. Point the server at them with a `.luarc.json` in the game's content folder, with
the path to this folder's `lua/` from there:

```json
{
  "runtime.version": "Lua 5.4",
  "workspace.library": ["../docs/reference/lua"]
}
```

`Host.Engine.` then completes, and a script may name a class in its own annotations: `---@type Engine.Transform`.
`GetComponent` and `AddComponent` give a `Component`; say which one it is after the call:

```lua
local light = go:AddComponent(typeof(Host.Engine.Light)) --[[@as Engine.Light]]
```
)";
  return page;
}

// The annotations

constexpr std::string_view kKeywords[] = {"and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
                                          "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
                                          "repeat",   "return", "then", "true", "until",  "while"};

// Decides whether a name can stand bare in Lua source. Keywords are refused because `t.end` or a
// parameter called `end` would not parse.
bool IsIdentifier(std::string_view name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  if (std::ranges::find(kKeywords, name) != std::end(kKeywords)) return false;
  return std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// A name that cannot stand bare is put in brackets and quotes: `end` becomes `["end"]`.
std::string FieldName(std::string_view name) {
  return IsIdentifier(name) ? std::string(name) : fmt::format("[{}]", Quote(name));
}

std::string Comment(std::string_view text) { return text.empty() ? "" : fmt::format("---{}\n", text); }

// A parameter with no name, or with one that Lua does not allow, is called by its position: the
// first is p1.
std::string LuaNameOf(const Parameter& parameter, size_t index) {
  return IsIdentifier(parameter.name) ? parameter.name : fmt::format("p{}", index + 1);
}

std::string LuaReturns(const Overload& overload) {
  std::vector<std::string> results;
  for (const Shape& result : overload.results) results.push_back(TypeText(result, Style::Lua, ""));
  return Join(results, ", ");
}

/// `fun(self: C, a: T): R` for a second overload. A constructor gives `made`, never nil.
std::string LuaFunctionType(const Overload& overload, std::string_view self, std::string_view made = "") {
  // The receiver is written out because a function type has no colon syntax to imply it.
  // Constructors and statics pass an empty `self`.
  std::vector<std::string> parameters;
  if (!self.empty()) parameters.push_back(fmt::format("self: {}", self));
  const std::vector<Parameter> own = ParametersOf(overload);
  for (size_t i = 0; i < own.size(); ++i) {
    parameters.push_back(fmt::format("{}{}: {}", LuaNameOf(own[i], i), own[i].fallback ? "?" : "",
                                     TypeText(*own[i].shape, Style::LuaParameter, "")));
  }
  std::string text = fmt::format("fun({})", Join(parameters, ", "));
  // A constructor's own results are passed over in favour of the class name, so that the editor
  // does not warn about nil on a new object.
  if (!made.empty()) {
    text += fmt::format(": {}", made);
  } else if (!overload.results.empty()) {
    text += ": " + LuaReturns(overload);
  }
  return text;
}

void WriteLuaOperation(std::string& file, const std::string& table, const Operation& operation, bool method,
                       const std::string& self) {
  // The annotations describe one function, so the first overload gives the parameters, results and
  // signature, and the others follow as overload lines. The list must not be empty, as front() is
  // taken unchecked.
  const Overload& first = operation.overloads.front();
  file += '\n' + Comment(first.summary);
  const std::vector<Parameter> parameters = ParametersOf(first);
  std::vector<std::string> names;
  for (size_t i = 0; i < parameters.size(); ++i) {
    names.push_back(LuaNameOf(parameters[i], i));
    file += fmt::format("---@param {}{} {}\n", names.back(), parameters[i].fallback ? "?" : "",
                        TypeText(*parameters[i].shape, Style::LuaParameter, ""));
  }
  // One line per result, since a Lua function can return several values.
  for (const Shape& result : first.results) file += fmt::format("---@return {}\n", TypeText(result, Style::Lua, ""));
  for (size_t i = 1; i < operation.overloads.size(); ++i) {
    file += fmt::format("---@overload {}\n", LuaFunctionType(operation.overloads[i], method ? self : ""));
  }
  // A usual method comes out as `function Host.A:Name(x) end`. A name that is no identifier cannot
  // follow a colon, so the function is assigned through brackets and `self` becomes an explicit
  // first parameter.
  if (IsIdentifier(operation.name)) {
    file += fmt::format("function {}{}{}({}) end\n", table, method ? ":" : ".", operation.name, Join(names, ", "));
  } else {
    if (method) names.insert(names.begin(), "self");
    file += fmt::format("{}[{}] = function({}) end\n", table, Quote(operation.name), Join(names, ", "));
  }
}

// Maps a metamethod to the operator name used in annotations. One that is not in the table, such
// as `__eq`, gives an empty text, which makes WriteLuaClass leave it out.
std::string LuaOperator(std::string_view metamethod) {
  static constexpr std::pair<std::string_view, std::string_view> kOperators[] = {
      {"__add", "add"}, {"__sub", "sub"}, {"__mul", "mul"},   {"__div", "div"},       {"__mod", "mod"},
      {"__pow", "pow"}, {"__unm", "unm"}, {"__idiv", "idiv"}, {"__concat", "concat"}, {"__len", "len"}};
  for (const auto& [name, annotation] : kOperators) {
    if (name == metamethod) return std::string(annotation);
  }
  return "";
}

// Writes a class as a block of annotations with a table under it, then one stub per method and
// static. Annotations belong to the statement after them, so nothing else may come between the
// class line and the table's assignment.
void WriteLuaClass(std::string& file, const TypeInfo& type) {
  const MemberTables& members = type.Members();
  const std::string table = fmt::format("Host.{}", type.FullName());
  const std::string& self = type.FullName();
  file += '\n' + Comment(members.summary);
  // An enumeration is a real table with its values in it, as the annotation takes them from the
  // code below it.
  if (type.Kind() == TypeKind::Enum) {
    file += fmt::format("---@enum {}\n{} = {{\n", self, table);
    for (const Constant& value : members.constants) {
      file += fmt::format("  {} = {},\n", FieldName(value.name), ValueText(value.value));
    }
    file += "}\n";
    return;
  }
  file += fmt::format("---@class {}", self);
  // The root of a scene object family gets the declared base that brings in IsNull and
  // GetInstanceID, and the classes under it inherit that. A class with a base of its own names
  // that instead.
  if (type.base) {
    file += fmt::format(": {}", type.base->FullName());
  } else if (IsSceneObjectRoot(type)) {
    file += ": Host.SceneObject";
  }
  file += '\n';
  // Instance and static properties go into one list, because the class table and its objects share
  // a single annotated class.
  for (const std::list<Property>* properties : {&members.properties, &members.static_properties}) {
    for (const Property& property : *properties) {
      std::string note = property.summary;
      if (!IsWritable(property)) note = note.empty() ? "(read-only)" : "(read-only) " + note;
      file += fmt::format("---@field {} {}{}\n", FieldName(property.name),
                          TypeText(PropertyShape(property), Style::Lua, ""), note.empty() ? "" : " " + note);
    }
  }
  for (const Constant& constant : members.constants) {
    file += fmt::format("---@field {} {}\n", FieldName(constant.name), ConstantType(constant.value));
  }
  for (const Operation& operation : members.operators) {
    const std::string name = LuaOperator(operation.name);
    for (const Overload& overload : operation.overloads) {
      const std::vector<Parameter> operands = ParametersOf(overload);
      // Skips what an operator line cannot express: an unknown metamethod, no operands, or no
      // result.
      if (name.empty() || operands.empty() || overload.results.empty()) continue;
      const Shape& left = *operands.front().shape;
      // An operator line speaks for the class as the left operand. An overload such as number
      // times vector, listed under the vector class, would be read the wrong way round and is left
      // out.
      if (!left.type || &left.type() != &type) continue;
      // A unary operator has no right side and drops the brackets: "unm: Engine.Vector3" against
      // "mul(number): Engine.Vector3".
      const std::string right = operands.size() > 1 ? TypeText(*operands[1].shape, Style::Lua, "") : "";
      file += fmt::format("---@operator {}{}: {}\n", name, right.empty() ? "" : "(" + right + ")",
                          TypeText(overload.results.front(), Style::Lua, ""));
    }
  }
  for (const Overload& overload : members.constructors.overloads) {
    // Overloads on the class itself let the editor accept `Class(...)` as a call that gives an
    // instance.
    file += fmt::format("---@overload {}\n", LuaFunctionType(overload, "", self));
  }
  // The same test as in WriteClass, so the pages and the annotations agree on which classes can be
  // made without arguments.
  if (IsDefaultConstructible(type) && std::ranges::none_of(members.constructors.overloads, &TakesNothing)) {
    file += fmt::format("---@overload fun(): {}\n", self);
  }
  file += fmt::format("{} = {{}}\n", table);
  for (const Operation& operation : members.methods) WriteLuaOperation(file, table, operation, true, self);
  for (const Operation& operation : members.statics) WriteLuaOperation(file, table, operation, false, self);
}

std::string LuaFile(std::string_view space, const std::vector<const TypeInfo*>& types) {
  std::string file = fmt::format("---@meta\n-- {}.\n", kGenerated);
  if (!space.empty()) {
    std::string path = "Host";
    // Each level needs its table before something is put in it: for "Engine.UI" this writes
    // `Host.Engine = {}` and then `Host.Engine.UI = {}`.
    for (const std::string_view part : Engine::Split(space, '.')) {
      path += fmt::format(".{}", part);
      file += fmt::format("{} = {{}}\n", path);
    }
  }
  // Relies on the order from Generate: an outer class's name sorts before the names that extend
  // it, so its table is there when a nested class is assigned into it.
  for (const TypeInfo* type : types) WriteLuaClass(file, *type);
  return file;
}

// Declares by hand what no class description covers: typeof and the generic types. TypeText writes
// Host.List, Host.Map, Host.Event and Host.Type, and WriteLuaClass names Host.SceneObject, so a
// name changed here must be changed there as well.
constexpr std::string_view kBuiltins = R"(
---The client's classes: `Host.<Namespace>.<Class>`, or `Host.<Class>` without a namespace.
Host = {}

---The type object of a class.
---@param class table
---@return Host.Type
function typeof(class) end

---@class Host.Type
---@field Name string (read-only) "Transform"
---@field FullName string (read-only) "Engine.Transform"

---What every scene object has, even once it is destroyed.
---@class Host.SceneObject
local SceneObject = {}
---Whether the object has been destroyed; a destroyed object is not nil.
---@return boolean
function SceneObject:IsNull() end
---A number that no other object of this run has.
---@return integer
function SceneObject:GetInstanceID() end

---A list from the client, indexed from 0. A list property is live.
---@class Host.List<T>: { [integer]: T }
---@field Count integer
---@field Length integer
local List = {}
---@param value any
function List:Add(value) end
---@param index integer
---@param value any
function List:Insert(index, value) end
---@param index integer
function List:RemoveAt(index) end
---@param value any
---@return boolean
function List:Remove(value) end
---@param value any
---@return integer
function List:IndexOf(value) end
---@param value any
---@return boolean
function List:Contains(value) end
function List:Clear() end

---A map from the client.
---@class Host.Map<K, V>: { [K]: V }
---@field Count integer
---@field Keys Host.List<any>
local Map = {}
---Fails when the key is in the map already.
---@param key any
---@param value any
function Map:Add(key, value) end
---@param key any
---@return boolean
function Map:Remove(key) end
---@param key any
---@return boolean
function Map:ContainsKey(key) end
---@param key any
---@return boolean found
---@return any value
function Map:TryGetValue(key) end
function Map:Clear() end

---The same function removes a listener again.
---@class Host.Event<F>
local Event = {}
---@param listener function
function Event:Add(listener) end
---@param listener function
---@return boolean
function Event:Remove(listener) end
function Event:Clear() end
)";

}  // namespace

// Refills the set of names first, as PlaceOf reads it in every step after that. It takes all
// registered classes rather than `types`: when a nested class is listed and its outer one is not,
// the outer name must still be known, or it would pass for a namespace.
Files Generate(const std::vector<const TypeInfo*>& types) {
  g_registered.clear();
  for (const TypeInfo* type : TypeInfo::All()) g_registered.insert(type->FullName());
  std::vector<const TypeInfo*> sorted = types;
  // Sorting by full name makes the output independent of the order of registration, and puts outer
  // classes ahead of nested ones. The caller's list is left as it was, since a copy is sorted.
  std::ranges::sort(sorted, {}, &TypeInfo::FullName);
  std::map<std::string, std::vector<const TypeInfo*>> spaces;
  for (const TypeInfo* type : sorted) spaces[PlaceOf(*type).space].push_back(type);

  Files files;
  files["README.md"] = Index(spaces);
  files["lua/builtins.lua"] = fmt::format("---@meta\n-- {}.\n{}", kGenerated, kBuiltins);
  // Every namespace with at least one listed class gets a page and an annotation file. A namespace
  // that has lost its last class has no entry here, which is how the caller can tell that its old
  // files are stale.
  for (const auto& [space, members] : spaces) {
    files[PageOf(space)] = Page(space, members);
    files[LuaFileOf(space)] = LuaFile(space, members);
  }
  return files;
}

}  // namespace Reference
