// In-memory resources for native tests: the bitmaps a test puts in by name.
#pragma once

#include "toolkit/resources.h"

#include <map>

namespace tk {

class MemoryResources : public IResources {
public:
    TBitmap Bitmap(const String& name) override {
        auto it = Bitmaps.find(name);
        return it != Bitmaps.end() ? it->second : TBitmap{};
    }

    std::optional<std::string> Data(const String& name) override {
        auto it = RawData.find(name);
        if (it == RawData.end()) return std::nullopt;
        return it->second;
    }

    std::map<String, TBitmap> Bitmaps;
    std::map<String, std::string> RawData;
};

}  // namespace tk
