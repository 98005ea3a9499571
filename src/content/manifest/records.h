// The records of a content manifest, one comma-separated line each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel {

class ISerializable {
 public:
  virtual ~ISerializable() = default;

  /// Throws when the line has too few fields or a malformed list of ids.
  virtual void Deserialize(std::string_view line) = 0;
  virtual std::string Serialize() const = 0;
};

struct AssetInfo : ISerializable {
  void Deserialize(std::string_view line) override;
  std::string Serialize() const override;

  int32_t id = 0;  // index into the manifest's paths
  int32_t bundle = 0;
};

struct BundleInfo : ISerializable {
  void Deserialize(std::string_view line) override;
  std::string Serialize() const override;

  int32_t id = 0;
  std::string name;  // relative to the content folder
  uint32_t crc = 0;
  uint64_t size = 0;
  std::vector<int32_t> assets;
  std::vector<int32_t> deps;  // every bundle needed, the indirect ones too
};

struct GroupInfo : ISerializable {
  void Deserialize(std::string_view line) override;
  std::string Serialize() const override;

  std::string name;
  std::vector<int32_t> bundles;
};

/// The fields of a line; throws when there are fewer than `least`.
std::vector<std::string_view> SplitFields(std::string_view line, size_t least);

}  // namespace Ostrel
