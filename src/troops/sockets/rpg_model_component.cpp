/*
 * Fills a model's socket fields with the children of the same names, and finds a socket by name.
 * Two tables pair each name with its field, and Bind, GetByName and Describe all work from them,
 * so a socket that is missing from the tables is neither bound nor described.
 */
#include "troops/sockets/rpg_model_component.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace Troop {
namespace {

using Model = RPGModelComponent;

// Holds a pointer to member rather than to a socket, so one constant table serves every model.
struct NamedSocket {
  std::string_view name;
  Model::Socket Model::*field;
};

// Bound and described like the others, but not searched by GetByName.
constexpr NamedSocket kBodySockets[] = {{"Foot", &Model::Foot},          {"Body", &Model::Body},
                                        {"Head", &Model::Head},          {"Mouth", &Model::Mouth},
                                        {"LeftHand", &Model::LeftHand},  {"RightHand", &Model::RightHand},
                                        {"HPBarRoot", &Model::HPBarRoot}};

constexpr NamedSocket kEffectSockets[] = {{"FX_Root", &Model::FX_Root},
                                          {"FX_Root2", &Model::FX_Root2},
                                          {"FX_R_Hand", &Model::FX_R_Hand},
                                          {"FX_L_Hand", &Model::FX_L_Hand},
                                          {"FX_Body", &Model::FX_Body},
                                          {"FX_Mouth", &Model::FX_Mouth},
                                          {"FX_Head", &Model::FX_Head},
                                          {"FX_Name", &Model::FX_Name},
                                          {"BulletRoot", &Model::BulletRoot},
                                          {"BulletRoot1", &Model::BulletRoot1},
                                          {"BulletRoot2", &Model::BulletRoot2},
                                          {"BulletRoot3", &Model::BulletRoot3},
                                          {"BulletRoot4", &Model::BulletRoot4},
                                          {"BulletRoot5", &Model::BulletRoot5},
                                          {"BulletRoot03", &Model::BulletRoot03},
                                          {"BulletRoot05", &Model::BulletRoot05},
                                          {"BulletRoot_R01", &Model::BulletRoot_R01}};

}  // namespace

void RPGModelComponent::Bind() {
  // Marked before the lookups and never reset here, so children added later are not picked up by
  // another call.
  if (std::exchange(isBind, true)) return;
  for (const auto& [name, field] : kBodySockets) this->*field = GetTransform().Find(name);
  for (const auto& [name, field] : kEffectSockets) this->*field = GetTransform().Find(name);
}

RPGModelComponent::Socket RPGModelComponent::GetByName(std::string_view name) {
  const auto* socket = std::ranges::find(kEffectSockets, name, &NamedSocket::name);
  // A lambda, because the field must be read again after Bind may have filled it. A name outside
  // the table gives an empty socket.
  const auto value = [&] { return socket == std::end(kEffectSockets) ? Socket() : this->*socket->field; };
  // An unknown name also sets off the first Bind; after that Bind returns at once, so repeated
  // misses cost little.
  if (!value()) Bind();
  return value();
}

void RPGModelComponent::Describe(Engine::Type<RPGModelComponent>& type) {
  // Only the body sockets carry the Lua flag.
  for (const auto& [name, field] : kBodySockets) type.Field(name, field, Engine::kVisibleToLua);
  for (const auto& [name, field] : kEffectSockets) type.Field(name, field);
  type.Method("Bind", &Model::Bind).Method("GetByName", &Model::GetByName, {""});
}

}  // namespace Troop
