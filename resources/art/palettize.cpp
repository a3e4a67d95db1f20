// palettize - turns the 32-bit PNGs that rsvg-convert renders from the SVG
// sources into the 8-bit palette PNGs (and the .ico) that Glimforge ships.
//
// Built and run by render.sh; not part of the application build.
//
//   palettize png IN OUT [--colors N] [--bg RRGGBB] [--fixed RRGGBB]...
//                        [--key RRGGBB --matte RRGGBB]
//       Flattens IN onto --bg (default 808080), reduces it to at most N
//       colours (default 256, median cut refined by a few k-means rounds, no
//       dithering) and writes an 8-bit palette PNG.  --fixed colours are kept
//       exactly in the palette.  With --key, pixels whose alpha is below one
//       half become exactly the key colour, every other pixel is flattened
//       onto --matte and made opaque, and no other pixel may end up equal to
//       the key colour (for pictures shown with a transparent colour).
//
//   palettize ico IN32 IN16 OUT32.png OUT16.png OUT.ico [--matte RRGGBB]
//       Reduces each icon image to 15 colours plus a transparent entry
//       (alpha below one half is transparent, other pixels are flattened
//       onto --matte), writes both as 8-bit palette PNGs with 16 entries and
//       writes OUT.ico holding both as 4-bit (16 colour) icon images.
#include <QImage>
#include <QFile>
#include <QByteArray>
#include <QDataStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Col { int r, g, b; long n; };

[[noreturn]] void die(const std::string &msg)
{
    std::fprintf(stderr, "palettize: %s\n", msg.c_str());
    std::exit(1);
}

QRgb parseHex(const std::string &s)
{
    if (s.size() != 6) die("bad colour " + s);
    const unsigned v = std::stoul(s, nullptr, 16);
    return qRgb((v >> 16) & 255, (v >> 8) & 255, v & 255);
}

long dist(int r1, int g1, int b1, int r2, int g2, int b2)
{
    const long dr = r1 - r2, dg = g1 - g2, db = b1 - b2;
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// Median cut over the weighted colour histogram, then k-means refinement.
// The fixed colours come first in the result and are never moved.
std::vector<QRgb> quantize(const std::vector<Col> &hist, int maxColours,
                           const std::vector<QRgb> &fixed)
{
    std::vector<QRgb> pal(fixed);
    std::vector<Col> rest;
    for (const Col &c : hist) {
        bool isFixed = false;
        for (QRgb f : fixed)
            if (qRed(f) == c.r && qGreen(f) == c.g && qBlue(f) == c.b) isFixed = true;
        if (!isFixed) rest.push_back(c);
    }
    const int free = maxColours - int(fixed.size());
    if (free < 0) die("more fixed colours than palette entries");
    if (int(rest.size()) <= free) {
        for (const Col &c : rest) pal.push_back(qRgb(c.r, c.g, c.b));
        return pal;
    }
    // median cut
    std::vector<std::vector<Col>> boxes{rest};
    while (int(boxes.size()) < free) {
        int best = -1; double bestScore = 0; int bestCh = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            const auto &bx = boxes[i];
            if (bx.size() < 2) continue;
            int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0}; long n = 0;
            for (const Col &c : bx) {
                const int v[3] = {c.r, c.g, c.b};
                for (int k = 0; k < 3; ++k) { lo[k] = std::min(lo[k], v[k]); hi[k] = std::max(hi[k], v[k]); }
                n += c.n;
            }
            const double w[3] = {2, 4, 3};
            for (int k = 0; k < 3; ++k) {
                const double score = double(hi[k] - lo[k]) * (hi[k] - lo[k]) * w[k] * std::sqrt(double(n));
                if (score > bestScore) { bestScore = score; best = i; bestCh = k; }
            }
        }
        if (best < 0) break;
        auto bx = boxes[best];
        std::sort(bx.begin(), bx.end(), [bestCh](const Col &a, const Col &b) {
            const int va = bestCh == 0 ? a.r : bestCh == 1 ? a.g : a.b;
            const int vb = bestCh == 0 ? b.r : bestCh == 1 ? b.g : b.b;
            return va < vb;
        });
        long total = 0; for (const Col &c : bx) total += c.n;
        long acc = 0; size_t cut = 1;
        for (size_t i = 0; i < bx.size(); ++i) { acc += bx[i].n; if (acc * 2 >= total) { cut = i + 1; break; } }
        if (cut >= bx.size()) cut = bx.size() - 1;
        boxes[best] = std::vector<Col>(bx.begin(), bx.begin() + cut);
        boxes.push_back(std::vector<Col>(bx.begin() + cut, bx.end()));
    }
    std::vector<double> cr, cg, cb;
    for (const auto &bx : boxes) {
        double r = 0, g = 0, b = 0, n = 0;
        for (const Col &c : bx) { r += c.r * double(c.n); g += c.g * double(c.n); b += c.b * double(c.n); n += c.n; }
        cr.push_back(r / n); cg.push_back(g / n); cb.push_back(b / n);
    }
    // k-means rounds; colours close to a fixed colour are left to it
    const int nf = int(fixed.size());
    for (int round = 0; round < 8; ++round) {
        std::vector<double> sr(cr.size()), sg(cr.size()), sb(cr.size()), sn(cr.size());
        for (const Col &c : rest) {
            long bestD = -1; int bi = -1;
            for (int i = 0; i < nf; ++i) {
                const long d = dist(c.r, c.g, c.b, qRed(fixed[i]), qGreen(fixed[i]), qBlue(fixed[i]));
                if (bestD < 0 || d < bestD) { bestD = d; bi = -1; }
            }
            for (int i = 0; i < int(cr.size()); ++i) {
                const long d = dist(c.r, c.g, c.b, int(cr[i] + .5), int(cg[i] + .5), int(cb[i] + .5));
                if (bestD < 0 || d < bestD) { bestD = d; bi = i; }
            }
            if (bi < 0) continue;
            sr[bi] += c.r * double(c.n); sg[bi] += c.g * double(c.n); sb[bi] += c.b * double(c.n); sn[bi] += c.n;
        }
        for (size_t i = 0; i < cr.size(); ++i)
            if (sn[i] > 0) { cr[i] = sr[i] / sn[i]; cg[i] = sg[i] / sn[i]; cb[i] = sb[i] / sn[i]; }
    }
    for (size_t i = 0; i < cr.size(); ++i)
        pal.push_back(qRgb(int(cr[i] + .5), int(cg[i] + .5), int(cb[i] + .5)));
    return pal;
}

int nearest(const std::vector<QRgb> &pal, int first, int r, int g, int b)
{
    long bestD = -1; int bi = first;
    for (int i = first; i < int(pal.size()); ++i) {
        const long d = dist(r, g, b, qRed(pal[i]), qGreen(pal[i]), qBlue(pal[i]));
        if (bestD < 0 || d < bestD) { bestD = d; bi = i; }
    }
    return bi;
}

QImage load(const QString &path)
{
    QImage img(path);
    if (img.isNull()) die("cannot read " + path.toStdString());
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Flattens onto matte: pixels with alpha < 128 are marked "transparent"
// (returned in mask), the rest are composited onto matte and made opaque.
QImage flatten(const QImage &src, QRgb matte, std::vector<bool> *mask)
{
    QImage out(src.size(), QImage::Format_RGB32);
    if (mask) mask->assign(size_t(src.width()) * src.height(), false);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = src.pixel(x, y);
            const int a = qAlpha(p);
            if (mask && a < 128) { (*mask)[size_t(y) * src.width() + x] = true; out.setPixel(x, y, matte); continue; }
            // QImage::pixel() on ARGB32 gives unpremultiplied colour
            const int r = (qRed(p) * a + qRed(matte) * (255 - a) + 127) / 255;
            const int g = (qGreen(p) * a + qGreen(matte) * (255 - a) + 127) / 255;
            const int b = (qBlue(p) * a + qBlue(matte) * (255 - a) + 127) / 255;
            out.setPixel(x, y, qRgb(r, g, b));
        }
    return out;
}

std::vector<Col> histogram(const QImage &img, const std::vector<bool> *mask)
{
    std::map<QRgb, long> h;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (mask && (*mask)[size_t(y) * img.width() + x]) continue;
            ++h[img.pixel(x, y) | 0xff000000u];
        }
    std::vector<Col> v;
    for (auto &[c, n] : h) v.push_back({qRed(c), qGreen(c), qBlue(c), n});
    return v;
}

// Builds an indexed image: masked pixels get index maskIndex, others the
// nearest palette entry from index first on.
QImage indexed(const QImage &img, const std::vector<QRgb> &pal, int first,
               const std::vector<bool> *mask, int maskIndex)
{
    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(pal.begin(), pal.end()));
    std::map<QRgb, int> cache;
    for (int y = 0; y < img.height(); ++y) {
        uchar *line = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            if (mask && (*mask)[size_t(y) * img.width() + x]) { line[x] = uchar(maskIndex); continue; }
            const QRgb p = img.pixel(x, y);
            auto it = cache.find(p);
            if (it == cache.end())
                it = cache.emplace(p, nearest(pal, first, qRed(p), qGreen(p), qBlue(p))).first;
            line[x] = uchar(it->second);
        }
    }
    return out;
}

void save(const QImage &img, const QString &path)
{
    if (!img.save(path, "PNG")) die("cannot write " + path.toStdString());
}

int cmdPng(int argc, char **argv)
{
    if (argc < 4) die("usage: palettize png IN OUT [options]");
    int colours = 256; QRgb bg = qRgb(128, 128, 128); bool keyed = false;
    QRgb key = 0, matte = qRgb(0, 0, 0); std::vector<QRgb> fixed;
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { if (i + 1 >= argc) die("missing value for " + a); return argv[++i]; };
        if (a == "--colors") colours = std::stoi(next());
        else if (a == "--bg") bg = parseHex(next());
        else if (a == "--fixed") fixed.push_back(parseHex(next()));
        else if (a == "--key") { key = parseHex(next()); keyed = true; }
        else if (a == "--matte") matte = parseHex(next());
        else die("unknown option " + a);
    }
    const QImage src = load(argv[2]);
    if (!keyed) {
        const QImage flat = flatten(src, bg, nullptr);
        const auto pal = quantize(histogram(flat, nullptr), colours, fixed);
        save(indexed(flat, pal, 0, nullptr, 0), argv[3]);
        return 0;
    }
    std::vector<bool> mask;
    QImage flat = flatten(src, matte, &mask);
    // no drawn pixel may be the key colour: nudge it by one step
    const QRgb nudged = qRgb(qRed(key), qGreen(key), qBlue(key) > 0 ? qBlue(key) - 1 : 1);
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x)
            if ((flat.pixel(x, y) & 0xffffffu) == (key & 0xffffffu)) flat.setPixel(x, y, nudged);
    std::vector<QRgb> withKey{key};
    withKey.insert(withKey.end(), fixed.begin(), fixed.end());
    auto pal = quantize(histogram(flat, &mask), colours, withKey);
    for (size_t i = 1; i < pal.size(); ++i)
        if ((pal[i] & 0xffffffu) == (key & 0xffffffu)) pal[i] = nudged;
    save(indexed(flat, pal, 1, &mask, 0), argv[3]);
    return 0;
}

void put16(QByteArray &b, int v) { b.append(char(v & 255)); b.append(char((v >> 8) & 255)); }
void put32(QByteArray &b, quint32 v) { for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 255)); }

// One 4-bit icon image (BITMAPINFOHEADER, 16-entry palette, XOR bits, AND mask).
// Palette index 0 is transparent in the PNG; in the .ico it is black with the
// AND mask set, which is how Windows shows transparency.
QByteArray icoImage(const QImage &img)
{
    const int w = img.width(), h = img.height();
    QByteArray b;
    put32(b, 40); put32(b, w); put32(b, 2 * h); put16(b, 1); put16(b, 4);
    put32(b, 0); put32(b, 0); put32(b, 0); put32(b, 0); put32(b, 16); put32(b, 0);
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i == 0 || i >= img.colorCount() ? qRgb(0, 0, 0) : img.color(i);
        b.append(char(qBlue(c))); b.append(char(qGreen(c))); b.append(char(qRed(c))); b.append(char(0));
    }
    const int xorStride = ((w * 4 + 31) / 32) * 4, andStride = ((w + 31) / 32) * 4;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(xorStride, 0);
        const uchar *line = img.constScanLine(y);
        for (int x = 0; x < w; ++x)
            row[x / 2] = char(uchar(row[x / 2]) | (x % 2 ? line[x] & 15 : (line[x] & 15) << 4));
        b.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andStride, 0);
        const uchar *line = img.constScanLine(y);
        for (int x = 0; x < w; ++x)
            if (line[x] == 0) row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        b.append(row);
    }
    return b;
}

QImage iconImage(const QString &in, QRgb matte)
{
    const QImage src = load(in);
    std::vector<bool> mask;
    const QImage flat = flatten(src, matte, &mask);
    std::vector<QRgb> pal{qRgba(0, 0, 0, 0)};
    const auto vis = quantize(histogram(flat, &mask), 15, {});
    pal.insert(pal.end(), vis.begin(), vis.end());
    while (pal.size() < 16) pal.push_back(qRgb(0, 0, 0));
    return indexed(flat, pal, 1, &mask, 0);
}

int cmdIco(int argc, char **argv)
{
    if (argc < 7) die("usage: palettize ico IN32 IN16 OUT32.png OUT16.png OUT.ico [--matte RRGGBB]");
    QRgb matte = qRgb(64, 64, 64);
    for (int i = 7; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--matte" && i + 1 < argc) matte = parseHex(argv[++i]);
        else die("unknown option " + a);
    }
    const QImage i32 = iconImage(argv[2], matte), i16 = iconImage(argv[3], matte);
    save(i32, argv[4]); save(i16, argv[5]);
    const QByteArray d32 = icoImage(i32), d16 = icoImage(i16);
    QByteArray ico;
    put16(ico, 0); put16(ico, 1); put16(ico, 2);
    quint32 offset = 6 + 2 * 16;
    for (const auto &[img, data] : {std::pair{&i32, &d32}, std::pair{&i16, &d16}}) {
        ico.append(char(img->width())); ico.append(char(img->height()));
        ico.append(char(16)); ico.append(char(0));
        put16(ico, 1); put16(ico, 4); put32(ico, quint32(data->size())); put32(ico, offset);
        offset += quint32(data->size());
    }
    ico.append(d32); ico.append(d16);
    QFile f(argv[6]);
    if (!f.open(QIODevice::WriteOnly) || f.write(ico) != ico.size()) die("cannot write ico");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::string(argv[1]) == "png") return cmdPng(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == "ico") return cmdIco(argc, argv);
    die("usage: palettize png|ico ...");
}
