/*
 * Keeps baked navigation meshes on disk, keyed by a hash of the triangles and settings they came
 * from. Hash gives the key, PathFor turns it into a file name, and Load and Save take both the
 * path and the key. The file holds magic, version, key, mesh parameters, polygon count and tile
 * count, then a size and bytes per tile, and last a checksum of everything before it. Load must
 * read the fields in the order Save writes them.
 */
#include "engine/navigation/NavMeshCache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/services/Application.h"
#include "engine/services/Debug.h"

namespace {

constexpr char kMagic[4] = {'D', 'C', 'N', 'M'};
// Bump whenever the bake pipeline or this layout changes, so old files stop matching.
constexpr uint32_t kFormatVersion = 1;
// 64 MiB, checked before a tile's buffer is allocated.
constexpr uint32_t kMaxTileBytes = 64u << 20;

// 64-bit FNV-1a: xor the byte in, then multiply. Data added in pieces hashes the same as in one
// run.
class Fnv {
  public:
    void Add(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ull;
        }
    }
    template <class T>
    void AddValue(const T& v) {
        Add(&v, sizeof(v));
    }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 14695981039346656037ull;
};

// Appends values as raw memory, so the file follows the machine's byte order and struct layout.
class Writer {
  public:
    template <class T>
    void Put(const T& v) {
        Bytes(&v, sizeof(v));
    }
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        buf.insert(buf.end(), b, b + n);
    }
    std::vector<uint8_t> buf;
};

// Reads within a buffer it does not own, up to an end that Load sets before the checksum.
class Reader {
  public:
    explicit Reader(const std::vector<uint8_t>& b, size_t end) : buf_(b), end_(end) {}
    template <class T>
    bool Get(T& v) {
        return Bytes(&v, sizeof(v));
    }
    bool Bytes(void* p, size_t n) {
        // Compares with what is left instead of adding to the position, so a huge size cannot wrap
        // around. A refused read moves nothing.
        if (n > end_ - pos_) return false;
        std::memcpy(p, buf_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    bool atEnd() const { return pos_ == end_; }

  private:
    const std::vector<uint8_t>& buf_;
    size_t end_;
    size_t pos_ = 0;
};

uint64_t Checksum(const uint8_t* data, size_t size) {
    Fnv f;
    f.Add(data, size);
    return f.value();
}

}  // namespace

// Covers the settings that the bake reads. A new one that affects the result must be added here,
// or meshes baked with its old value would still match.
uint64_t NavMeshCache::Hash(const NavMeshBuildInput& input, const NavMeshSettings& s) {
    Fnv f;
    f.AddValue(kFormatVersion);
    for (float v : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight,
                    s.minRegionArea})
        f.AddValue(v);
    f.AddValue(s.tileSize);
    f.Add(input.vertices().data(), input.vertices().size() * sizeof(float));
    f.Add(input.triangles().data(), input.triangles().size() * sizeof(int));
    f.Add(input.areas().data(), input.areas().size() * sizeof(int));
    return f.value();
}

std::string NavMeshCache::PathFor(uint64_t hash) {
    char name[32];
    // Sixteen hex digits with leading zeros: 255 becomes 00000000000000ff.bin.
    std::snprintf(name, sizeof(name), "%016llx.bin", static_cast<unsigned long long>(hash));
    return Application::persistentDataPath() + "/navcache/" + name;
}

NavMeshCache::LoadResult NavMeshCache::Load(const std::string& path, uint64_t hash, NavMeshData& out) {
    out = NavMeshData();
    std::ifstream in(path, std::ios::binary);
    if (!in) return LoadResult::Missing;
    std::vector<uint8_t> buf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Without eight bytes for the checksum, the subtraction below would wrap.
    if (buf.size() < sizeof(uint64_t)) return LoadResult::Damaged;
    const size_t body = buf.size() - sizeof(uint64_t);
    uint64_t stored = 0;
    std::memcpy(&stored, buf.data() + body, sizeof(stored));
    if (stored != Checksum(buf.data(), body)) return LoadResult::Damaged;

    Reader r(buf, body);
    char magic[4];
    uint32_t version = 0, tileCount = 0;
    uint64_t fileHash = 0;
    int32_t polygons = 0;
    if (!r.Bytes(magic, 4) || std::memcmp(magic, kMagic, 4) != 0) return LoadResult::Damaged;
    if (!r.Get(version) || version != kFormatVersion) return LoadResult::Damaged;
    // The stored key must match too, so a file that was copied to another name is refused.
    if (!r.Get(fileHash) || fileHash != hash) return LoadResult::Damaged;
    if (!r.Get(out.params) || !r.Get(polygons) || !r.Get(tileCount)) return LoadResult::Damaged;
    for (uint32_t i = 0; i < tileCount; ++i) {
        uint32_t size = 0;
        if (!r.Get(size) || size == 0 || size > kMaxTileBytes) return LoadResult::Damaged;
        std::vector<uint8_t> tile(size);
        if (!r.Bytes(tile.data(), size)) return LoadResult::Damaged;
        out.tiles.push_back(std::move(tile));
    }
    // The tiles must use up the body exactly; leftover bytes count as damage.
    if (!r.atEnd() || out.tiles.empty()) {
        out = NavMeshData();
        return LoadResult::Damaged;
    }
    out.polygonCount = polygons;
    return LoadResult::Loaded;
}

bool NavMeshCache::Save(const std::string& path, uint64_t hash, const NavMeshData& data) {
    Writer w;
    w.Bytes(kMagic, 4);
    w.Put(kFormatVersion);
    w.Put(hash);
    w.Put(data.params);
    w.Put(static_cast<int32_t>(data.polygonCount));
    w.Put(static_cast<uint32_t>(data.tiles.size()));
    for (const auto& tile : data.tiles) {
        w.Put(static_cast<uint32_t>(tile.size()));
        w.Bytes(tile.data(), tile.size());
    }
    // The sum is computed before Put appends it, so it does not cover itself.
    w.Put(Checksum(w.buf.data(), w.buf.size()));

    namespace fs = std::filesystem;
    std::error_code ec;
    // The error is not checked here, because a missing folder makes the write below fail.
    fs::create_directories(fs::path(path).parent_path(), ec);
    // A temporary name of this process alone: two games sharing a data folder may bake at once.
    const std::string temp = path + ".tmp" + std::to_string(getpid());
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(w.buf.data()), static_cast<std::streamsize>(w.buf.size()));
        out.flush();
        if (!out) {
            Debug::LogWarning("Navigation cache: could not write '" + temp + "'");
            fs::remove(temp, ec);
            return false;
        }
    }
    // On POSIX the rename swaps the file in one step, so a reader finds the old file or the
    // complete new one.
    fs::rename(temp, path, ec);
    if (ec) {
        Debug::LogWarning("Navigation cache: could not replace '" + path + "': " + ec.message());
        // Runs after the warning, because it overwrites ec.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}
