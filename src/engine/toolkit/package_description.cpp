/*
 * Names the fields that a package's description and its nested records have in JSON, and reads a
 * JSON text into such a description. `Parse` hands back a finished value or throws, so a caller
 * never holds a half-read one.
 */
#include "engine/toolkit/package_description.h"

#include "engine/assets/json.h"
#include "engine/reflect/type.h"
#include "engine/toolkit/widget.h"

namespace Engine::Toolkit {

void PackageDescription::RegisterTypes() {
  Register<PackageDescription>("Engine.Toolkit.PackageDescription")
      .Field("type", &PackageDescription::type)
      .Field("images", &PackageDescription::images)
      .Field("fonts", &PackageDescription::fonts)
      .Field("skeletons", &PackageDescription::skeletons)
      .Field("components", &PackageDescription::components);
  Register<Picture>("Engine.Toolkit.PackageDescription.Picture")
      .Field("atlas", &Picture::atlas)
      .Field("rect", &Picture::rect)
      .Field("grid", &Picture::grid)
      .Field("rotated", &Picture::rotated);
  Register<Typeface>("Engine.Toolkit.PackageDescription.Typeface")
      .Field("lineHeight", &Typeface::lineHeight)
      .Field("glyphs", &Typeface::glyphs);
  Register<Character>("Engine.Toolkit.PackageDescription.Character")
      .Field("image", &Character::image)
      .Field("advance", &Character::advance);
}

PackageDescription PackageDescription::Parse(std::string_view json) {
  PackageDescription description;
  ReadJson(json, nullptr, [&](const Reader& reader) { description = ReadValue<PackageDescription>(reader); });
  // Tested once the whole text is read, so a mistake in a field is reported before a wrong `type`.
  // The member starts empty, so a text without it can't pass either.
  if (description.type != "UIPackage") throw Error("type: \"UIPackage\" expected");
  return description;
}

}  // namespace Engine::Toolkit
