/*
 * Turns a scene's JSON parameters into a CityParameters that starts from the struct's defaults, so
 * a field changes only when its value passes every check. FromJson makes one Read call per field;
 * Read tests presence, type and range in that order, and the first failure logs one error and
 * leaves the field as it was. The two floor limits are compared after both reads, because a range
 * check sees a single number.
 */
#include "game/city/CityParameters.h"

#include <algorithm>
#include <sstream>

#include "engine/services/Debug.h"

namespace {

using nlohmann::json;

class Reader {
  public:
    Reader(const json& params, const std::string& scene) : params_(params), scene_(scene) {}

    template <class T>
    void Read(const char* name, T& value, T low, T high) {
        const std::string where = "Scene '" + scene_ + "', city parameter '" + name + "'";
        if (!params_.is_object() || !params_.contains(name)) {
            Debug::LogError(where + " is missing; using " + Text(value));
            return;
        }
        const json& v = params_[name];
        if (!v.is_number()) {
            Debug::LogError(where + " must be a number, not " + v.dump() + "; using " + Text(value));
            return;
        }
        const double read = v.get<double>();
        // The comparison is done in double, before any cast, so a seed of -3 is seen as below 0
        // instead of wrapping to a huge unsigned value. The negated form also turns away NaN.
        if (!(read >= static_cast<double>(low) && read <= static_cast<double>(high))) {
            Debug::LogError(where + " is " + v.dump() + ", outside " + Text(low) + ".." + Text(high) +
                            "; using " + Text(value));
            return;
        }
        // Integer fields lose their fraction here: 5.9 is stored as 5, while 24.5 against a limit
        // of 24 has already been rejected.
        value = static_cast<T>(read);
    }

  private:
    template <class T>
    static std::string Text(T v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
    const json& params_;
    const std::string& scene_;
};

}  // namespace

CityParameters CityParameters::FromJson(const json& params, const std::string& scene) {
    CityParameters p;
    Reader r(params, scene);
    r.Read("blocksPerSide", p.blocksPerSide, 2, 24);
    r.Read("blockSize", p.blockSize, 60.0f, 300.0f);
    r.Read("lanesPerDirection", p.lanesPerDirection, 1, 3);
    r.Read("laneWidth", p.laneWidth, 2.5f, 5.0f);
    r.Read("sidewalkWidth", p.sidewalkWidth, 2.0f, 10.0f);
    r.Read("lotsPerSide", p.lotsPerSide, 1, 6);
    r.Read("minFloors", p.minFloors, 1, 60);
    r.Read("maxFloors", p.maxFloors, 1, 60);
    r.Read("floorHeight", p.floorHeight, 2.5f, 6.0f);
    r.Read("parkEvery", p.parkEvery, 2, 50);
    r.Read("harbourWidth", p.harbourWidth, 20.0f, 200.0f);
    r.Read("apronLength", p.apronLength, 150.0f, 1000.0f);
    r.Read("seed", p.seed, 0u, 0xffffffffu);
    if (p.maxFloors < p.minFloors) {
        Debug::LogError("Scene '" + scene + "', city parameter 'maxFloors' is below 'minFloors'; using " +
                        std::to_string(p.minFloors));
        p.maxFloors = p.minFloors;
    }
    return p;
}
