#pragma once
#include <map>
#include <string>

// Named float parameters of a material, for the effects that set them (light sweeps, hue shifts).
// The renderer reads them where it has a shader that uses them.
class ShaderParams {
public:
    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0) const {
        auto it = m_floats.find(name);
        return it == m_floats.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& name) const { return m_floats.count(name) != 0; }

private:
    std::map<std::string, float> m_floats;
};
