#pragma once

#include <string>

// A loaded scene. Objects kept with DontDestroyOnLoad live in a scene of their own.
struct Scene {
    int handle = -1;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool isLoaded = false;

    bool IsValid() const { return handle >= 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
};
