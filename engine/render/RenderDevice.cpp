/*
 * Saves the target as a PNG by reading its pixels back from the device and passing them to
 * SDL_image.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace Engine {

bool RenderDevice::SaveScreenshot(const std::string& path) {
    SurfacePtr pixels = ReadPixels();
    if (!pixels) {
        Log::Error("Screenshot '" + path + "': the " + Name() + " renderer keeps no pixels");
        return false;
    }
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // The error code overload does not throw; if the directory cannot be made, the PNG write below
    // fails and reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(pixels.get(), path.c_str()) != 0) {
        Log::Error("Screenshot '" + path + "' could not be written: " + IMG_GetError());
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

} // namespace Engine
