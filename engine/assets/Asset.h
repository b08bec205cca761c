#pragma once
// A configuration asset: plain data made in the editor and read-only at run time.
#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
public:
    // The resource path it was loaded from ("" for an asset written inline in another file).
    const std::string& path() const { return path_; }

private:
    friend class AssetLoader;
    std::string path_;
};

}  // namespace engine
