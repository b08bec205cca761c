#pragma once
// Editor fields. A type lists its fields once in Reflect(); that one list drives loading from
// JSON, cloning with reference remapping and debug dumps.
#include <cstddef>

namespace engine {

struct FieldOps;
template <class T> struct FieldTraits;
template <class T> const FieldOps& FieldOpsFor();

class Reflector {
public:
    virtual ~Reflector() = default;
    template <class T> void Field(const char* name, T& value) { OnField(name, &value, FieldOpsFor<T>()); }
    virtual void OnField(const char* name, void* field, const FieldOps& ops) = 0;
};

}  // namespace engine

#include "engine/reflect/FieldOps.h"
