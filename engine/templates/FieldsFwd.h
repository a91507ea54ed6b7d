#pragma once

namespace Engine {

// Field descriptions for templates and cloning; the full definition is in engine/templates/FieldSet.h.
// A component declares `static void DescribeFields(Engine::FieldSet<Self>& f);` and lists its fields there.
template <class T> class FieldSet;

} // namespace Engine
