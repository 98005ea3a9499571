/*
 * Describes the maths types to the reflection registry under names such as Engine.Vector3, with
 * the constructors, members and operators that scripts use. RegisterMath is the entry point and
 * runs one function for each family of types. The templates hold what types share:
 * DescribeArithmetic serves vectors and Color, RegisterVector builds on it, and RegisterChannels
 * serves both colour types. Lambdas stand in where a C++ function is overloaded or where scripts
 * get a different signature.
 */
#include "engine/math/register.h"

#include "engine/base/text.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/matrix.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

/// What vectors and colours have in common.
template <class V>
Type<V> DescribeArithmetic(Type<V> type) {
  // Lerp and LerpUnclamped are overloaded, so the lambdas let the argument types choose. `__mul`
  // is registered in both orders because Lua calls the same metamethod for `v * 2` and `2 * v`,
  // with the operands as written.
  return type.Static("Lerp", [](V a, V b, float t) { return Lerp(a, b, t); })
      .Doc("The value a fraction `t` of the way from `a` to `b`, with `t` held between 0 and 1.", {"a", "b", "t"})
      .Static("LerpUnclamped", [](V a, V b, float t) { return LerpUnclamped(a, b, t); })
      .Doc("The same, with `t` not held.", {"a", "b", "t"})
      .Operator("__add", [](V a, V b) { return a + b; })
      .Operator("__sub", [](V a, V b) { return a - b; })
      .Operator("__mul", [](V v, float k) { return v * k; })
      .Operator("__mul", [](float k, V v) { return v * k; })
      .Operator("__tostring", [](V v) { return ToText(v); });
}

template <class V>
Type<V> RegisterVector(std::string name) {
  // Adds what a colour lacks, such as division, negation and length. Only x and y are described
  // here; the callers add z and w. Script equality is Approximately, so it does not ask for
  // identical components.
  return DescribeArithmetic(Register<V>(std::move(name)))
      .Field("x", &V::x, kVisibleToLua)
      .Field("y", &V::y, kVisibleToLua)
      .Property("magnitude", &Magnitude<V>)
      .Doc("Its length.")
      .Property("sqrMagnitude", &SqrMagnitude<V>)
      .Property("normalized", &Normalized<V>)
      .Doc("The same direction with length 1.")
      .StaticProperty("zero", [] { return V{}; })
      .Static("Dot", [](V a, V b) { return Dot(a, b); })
      .Static("Distance", &Distance<V>)
      .Doc("How far apart two points are.", {"a", "b"})
      .Static("Angle", &Angle<V>)
      .Static("MoveTowards", &MoveTowards<V>)
      .Operator("__div", [](V v, float k) { return v / k; })
      .Operator("__unm", [](V v) { return -v; })
      .Operator("__eq", &Approximately<V>);
}

void RegisterVectors() {
  // Pick names the parameter types of the wanted overload, since Scale exists for both Vector2 and
  // Vector3 and its bare address would be ambiguous.
  RegisterVector<Vector2>("Engine.Vector2")
      .Summary("A point, a direction or a size in the plane; a record, so change a copy and assign it back.")
      .Constructor<float, float>({0, 0})
      .Doc("", {"x", "y"})
      .StaticProperty("one", &Vector2::One)
      .StaticProperty("right",
                      [] {
                        return Vector2{1, 0};
                      })
      .StaticProperty("up",
                      [] {
                        return Vector2{0, 1};
                      })
      .Static("Scale", Pick<Vector2, Vector2>(&Scale));
  // The three opposite directions are written out as literals, +z being forward and so (0, 0, -1)
  // back. RotateTowards needs Pick because quaternions have an overload of that name too.
  RegisterVector<Vector3>("Engine.Vector3")
      .Summary("A point, a direction or a scale in space; a record, so change a copy and assign it back.")
      .Field("z", &Vector3::z, kVisibleToLua)
      .Constructor<float, float, float>({0, 0, 0})
      .Doc("", {"x", "y", "z"})
      .StaticProperty("one", &Vector3::One)
      .StaticProperty("right", &Vector3::Right)
      .StaticProperty("up", &Vector3::Up)
      .StaticProperty("forward", &Vector3::Forward)
      .StaticProperty("left",
                      [] {
                        return Vector3{-1, 0, 0};
                      })
      .StaticProperty("down",
                      [] {
                        return Vector3{0, -1, 0};
                      })
      .StaticProperty("back",
                      [] {
                        return Vector3{0, 0, -1};
                      })
      .Static("Scale", Pick<Vector3, Vector3>(&Scale))
      .Static("Cross", &Cross)
      .Static("RotateTowards", Pick<Vector3, Vector3, float, float>(&RotateTowards));
  // The shared template already gives x, y and the arithmetic, so just z, w and the constructor
  // remain. Unlike the other two, this type gets no named directions and no Scale.
  RegisterVector<Vector4>("Engine.Vector4")
      .Field("z", &Vector4::z, kVisibleToLua)
      .Field("w", &Vector4::w, kVisibleToLua)
      .Constructor<float, float, float, float>({0, 0, 0, 0})
      .Doc("", {"x", "y", "z", "w"});
}

void RegisterRotations() {
  // Both kinds of product go under `__mul`: two rotations combine, with the right one acting
  // first, and a rotation turns a vector. Equality asks for an angle under 0.001 degrees, so q and
  // -q, which turn alike, are equal to scripts although the C++ comparison tells them apart.
  Register<Quaternion>("Engine.Quaternion")
      .Summary("A rotation. `Quaternion.Euler(x, y, z)` makes one from degrees.")
      .Field("x", &Quaternion::x, kVisibleToLua)
      .Field("y", &Quaternion::y, kVisibleToLua)
      .Field("z", &Quaternion::z, kVisibleToLua)
      .Field("w", &Quaternion::w, kVisibleToLua)
      .Constructor<float, float, float, float>()
      .Property("eulerAngles", &Quaternion::EulerAngles)
      .StaticProperty("identity", [] { return Quaternion{}; })
      .Static("Euler", Pick<Vector3>(&Quaternion::Euler))
      .Static("Euler", Pick<float, float, float>(&Quaternion::Euler))
      .Static("AngleAxis", &Quaternion::AngleAxis)
      .Static("LookRotation",
              [](Vector3 forward, std::optional<Vector3> up) {
                // A default argument is lost when a function is passed by address, so the optional
                // parameter repeats the default from the header. Change both together.
                return Quaternion::LookRotation(forward, up.value_or(Vector3::Up()));
              })
      .Static("FromToRotation", &Quaternion::FromToRotation)
      .Static("Inverse", &Inverse)
      .Static("Angle", [](Quaternion a, Quaternion b) { return Angle(a, b); })
      .Static("Lerp", [](Quaternion a, Quaternion b, float t) { return Lerp(a, b, t); })
      .Static("Slerp", &Slerp)
      .Static("RotateTowards", Pick<Quaternion, Quaternion, float>(&RotateTowards))
      .Operator("__mul", [](Quaternion a, Quaternion b) { return a * b; })
      .Operator("__mul", [](Quaternion q, Vector3 v) { return q * v; })
      .Operator("__eq", [](Quaternion a, Quaternion b) { return Angle(a, b) < 1e-3f; });

  // What scripts call MultiplyPoint is ProjectPoint, which divides by w, and not the C++ method of
  // that name. The two agree when the bottom row is (0, 0, 0, 1), since w is then 1. `columns` is
  // registered without kVisibleToLua, unlike the other fields here.
  Register<Matrix4>("Engine.Matrix4")
      .Field("columns", &Matrix4::columns)
      .Property("inverse", &Matrix4::Inverse)
      .Method("Get", &Matrix4::Get)
      .Method("Set", &Matrix4::Set)
      .Method("MultiplyPoint", &Matrix4::ProjectPoint)
      .Method("MultiplyVector", &Matrix4::MultiplyVector)
      .Static("TRS", &Matrix4::TRS)
      .Operator("__mul", [](const Matrix4& a, const Matrix4& b) { return a * b; });
}

template <class C>
Type<C> RegisterChannels(std::string name) {
  // The channels are floats in Color and bytes in Color32, so nothing here may rely on their
  // range. Equality is exact, unlike that of the vectors.
  return Register<C>(std::move(name))
      .Field("r", &C::r, kVisibleToLua)
      .Field("g", &C::g, kVisibleToLua)
      .Field("b", &C::b, kVisibleToLua)
      .Field("a", &C::a, kVisibleToLua)
      .Operator("__eq", [](C p, C q) { return p == q; });
}

// Turns an empty result into an error that quotes the text, so the script factory and both
// from_text hooks fail alike.
Color ParseColor(std::string_view text) {
  if (const auto color = Color::FromHtml(text)) return *color;
  throw Error("'{}' is not a colour", text);
}

void RegisterColors() {
  // DescribeArithmetic gives products with a number; the last operator adds the product by
  // channels, where (1, 0.5, 0, 1) * (0.5, 0.5, 1, 1) is (0.5, 0.25, 0, 1). The literal colours
  // leave out alpha, which Color sets to 1.
  DescribeArithmetic(RegisterChannels<Color>("Engine.Color"))
      .Summary("A colour and its opacity, each channel from 0 to 1.")
      .Constructor<float, float, float, float>({1})
      .Doc("Each from 0 to 1.", {"r", "g", "b", "a"})
      .Factory(&ParseColor)
      .Doc("From an HTML colour such as \"#ff8000\".", {"html"})
      .Property("linear", &Color::Linear)
      .StaticProperty("white", &Color::White)
      .StaticProperty("black", &Color::Black)
      .StaticProperty("clear", &Color::Clear)
      .StaticProperty("gray",
                      [] {
                        return Color{0.5f, 0.5f, 0.5f};
                      })
      .StaticProperty("red",
                      [] {
                        return Color{1, 0, 0};
                      })
      .StaticProperty("green",
                      [] {
                        return Color{0, 1, 0};
                      })
      .StaticProperty("blue",
                      [] {
                        return Color{0, 0, 1};
                      })
      .StaticProperty("yellow",
                      [] {
                        return Color{1, 1, 0};
                      })
      .Operator("__mul", [](Color p, Color q) { return p * q; });
  // The pointer has to lead to a live Color, since this assigns and does not construct. When the
  // text is bad, the error leaves the old colour in place.
  TypeOf<Color>().Members().from_text = [](std::string_view text, void* color) {
    *static_cast<Color*>(color) = ParseColor(text);
  };

  // Color32 has no arithmetic in C++, so it skips DescribeArithmetic and has no blending in
  // scripts.
  RegisterChannels<Color32>("Engine.Color32").Constructor<uint8_t, uint8_t, uint8_t, uint8_t>({255});
  // Goes through the float colour and rounds back to bytes. The 80 in "#ff8000" is 128, becomes
  // 128 / 255, and comes back as 128.
  TypeOf<Color32>().Members().from_text = [](std::string_view text, void* color) {
    *static_cast<Color32*>(color) = Color32::From(ParseColor(text));
  };
}

/// Only scripts cast in two dimensions.
struct Ray2D {
  Vector2 origin;
  Vector2 direction{0, 1};  // Of length 1, or zero.
};

void RegisterShapes() {
  // The constructor takes a corner and a size, not two corners: Rect(1, 2, 3, 4) has xMax 4 and
  // yMax 6. A point with x = 4 is already outside it.
  Register<Rect>("Engine.Rect")
      .Field("x", &Rect::x, kVisibleToLua)
      .Field("y", &Rect::y, kVisibleToLua)
      .Field("width", &Rect::width, kVisibleToLua)
      .Field("height", &Rect::height, kVisibleToLua)
      .Constructor<float, float, float, float>()
      .Property("xMax", &Rect::XMax)
      .Property("yMax", &Rect::YMax)
      .Property("size", &Rect::Size)
      .Property("center", &Rect::Center)
      .Method("Contains", &Rect::Contains)
      .Method("Overlaps", &Rect::Overlaps);
  // Scripts see minimum, maximum and size worked out from the centre and the extents. Contains
  // counts points on the faces as inside, unlike Rect.
  Register<Bounds>("Engine.Bounds")
      .Field("center", &Bounds::center, kVisibleToLua)
      .Field("extents", &Bounds::extents, kVisibleToLua)
      .Factory([](Vector3 center, Vector3 size) {
        // Scripts give the full size, while the struct keeps half: a size of (2, 4, 6) is stored
        // as extents (1, 2, 3).
        return Bounds{center, size / 2};
      })
      .Property("min", &Bounds::Min)
      .Property("max", &Bounds::Max)
      .Property("size", &Bounds::Size)
      .Method("Contains", &Bounds::Contains)
      .Method("Intersects", &Bounds::Intersects)
      .Method("Encapsulate", &Bounds::Encapsulate);
  // The constructor and the setter both normalise the direction. GetPoint relies on that, as its
  // distance is in units of length only along a unit direction.
  Register<Ray>("Engine.Ray")
      .Constructor<Vector3, Vector3>()
      .Property("origin", &Ray::origin)
      .Property("direction", &Ray::direction,
                [](Ray& ray, Vector3 direction) { ray.direction = Normalized(direction); })
      .Method("GetPoint", &Ray::GetPoint);
  Register<Ray2D>("Engine.Ray2D")
      .Factory([](Vector2 origin, Vector2 direction) {
        // Ray2D has no constructor of its own, so this factory and the setter below are what keep
        // the direction at length 1 or zero.
        return Ray2D{origin, Normalized(direction)};
      })
      .Property("origin", &Ray2D::origin)
      .Property("direction", &Ray2D::direction,
                [](Ray2D& ray, Vector2 direction) { ray.direction = Normalized(direction); })
      .Method("GetPoint", [](const Ray2D& ray, float distance) { return ray.origin + ray.direction * distance; });
  // The type of the second argument picks the factory. The one that takes a point swaps the order
  // for Plane::Through: normal (0, 1, 0) and point (0, 3, 0) give distance -3. Both members are
  // read-only, which keeps the normal at the unit length that DistanceTo needs.
  Register<Plane>("Engine.Plane")
      .Factory([](Vector3 normal, float distance) {
        // The distance is kept as given, so it counts along the normalised direction.
        return Plane{Normalized(normal), distance};
      })
      .Factory([](Vector3 normal, Vector3 point) { return Plane::Through(point, normal); })
      .ReadOnly("normal", &Plane::normal)
      .ReadOnly("distance", &Plane::distance)
      .Method("Raycast", &Plane::Raycast);
}

void RegisterCurves() {
  // The short constructor leaves both tangents at NaN, so the curve runs straight to the
  // neighbours. The long one takes the incoming slope before the outgoing one.
  Register<Keyframe>("Engine.Keyframe")
      .Field("time", &Keyframe::time, kVisibleToLua)
      .Field("value", &Keyframe::value, kVisibleToLua)
      .Field("inTangent", &Keyframe::inTangent, kVisibleToLua)
      .Field("outTangent", &Keyframe::outTangent, kVisibleToLua)
      .Constructor<float, float>()
      .Constructor<float, float, float, float>();
  // A list given to the constructor or assigned to `keys` has to be in ascending time already;
  // AddKey is what finds the right place for a single key. It returns the index, counted from 0 in
  // C++.
  Register<AnimationCurve>("Engine.AnimationCurve")
      .Field("keys", &AnimationCurve::keys, kVisibleToLua)
      .Constructor<std::vector<Keyframe>>()
      .Method("Evaluate", &AnimationCurve::Evaluate)
      .Method("AddKey", &AnimationCurve::AddKey)
      .Method("AddKey",
              [](AnimationCurve& curve, float time, float value) {
                return curve.AddKey({time, value});
              })
      .Static("Linear", &AnimationCurve::Linear)
      .Static("EaseInOut", &AnimationCurve::EaseInOut);
  Register<GradientKey>("Engine.GradientKey")
      .Field("time", &GradientKey::time, kVisibleToLua)
      .Field("color", &GradientKey::color, kVisibleToLua)
      .Constructor<float, Color>();
  // There is no AddKey for gradients, so whoever fills `keys` has to put them in order.
  Register<Gradient>("Engine.Gradient")
      .Field("keys", &Gradient::keys, kVisibleToLua)
      .Method("Evaluate", &Gradient::Evaluate);
}

void RegisterMathf() {
  // An empty type that gives the constants and functions a class to belong to; nothing here makes
  // an instance.
  struct MathfClass {};
  // The lambdas wrap templates and overloads that have no single address. They work in double, as
  // does Clamp, while the other functions passed by address take floats. Round sends halves to the
  // even neighbour, so 2.5 gives 2 and 3.5 gives 4, and the conversions to int saturate and turn
  // NaN into 0.
  Register<MathfClass>("Engine.Mathf")
      .Constant("PI", Mathf::kPi)
      .Constant("Deg2Rad", Mathf::kDeg2Rad)
      .Constant("Rad2Deg", Mathf::kRad2Deg)
      .Constant("Infinity", Mathf::kInfinity)
      .Static("Abs", [](double value) { return std::abs(value); })
      .Static("Min", [](double a, double b) { return std::min(a, b); })
      .Static("Max", [](double a, double b) { return std::max(a, b); })
      .Static("Round", [](double value) { return Mathf::Round(value); })
      .Static("RoundToInt", [](double value) { return Mathf::RoundToInt(value); })
      .Static("FloorToInt", [](double value) { return Mathf::FloorToInt(value); })
      .Static("CeilToInt", [](double value) { return Mathf::CeilToInt(value); })
      .Static("Clamp", &Mathf::Clamp<double>)
      .Static("Clamp01", &Mathf::Clamp01)
      .Static("Sign", &Mathf::Sign)
      .Static("Lerp", &Mathf::Lerp)
      .Static("InverseLerp", &Mathf::InverseLerp)
      .Static("MoveTowards", &Mathf::MoveTowards)
      .Static("Repeat", &Mathf::Repeat)
      .Static("PingPong", &Mathf::PingPong)
      .Static("DeltaAngle", &Mathf::DeltaAngle)
      .Static("LerpAngle", &Mathf::LerpAngle)
      .Static("Approximately", &Mathf::Approximately);
}

}  // namespace

// Vectors and colours are registered ahead of the shapes and curves that have them as members.
void RegisterMath() {
  RegisterVectors();
  RegisterRotations();
  RegisterColors();
  RegisterShapes();
  RegisterCurves();
  RegisterMathf();
}

}  // namespace Engine
