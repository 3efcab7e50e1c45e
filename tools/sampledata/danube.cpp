/*
 * Holds the river's course as two polylines of geographic points and answers two questions about
 * it on the map: where a straight line meets the river, and on which bank a point lies. The points
 * are projected once, on the first question, and both answers then walk the same cached lines
 * piece by piece. The two stretches are never joined, so nothing can meet the river, or lie on a
 * bank of it, in the gap between them.
 */
#include "tools/sampledata/danube.h"

#include <algorithm>
#include <vector>

#include "tools/sampledata/projection.h"

namespace {

// Degrees, latitude first: the brace lists below fill the fields in this order, and ProjectToMap
// is called with the same order.
struct GeoPoint {
  double Latitude, Longitude;
};

// Downstream, each stretch a separate line.
const std::vector<std::vector<GeoPoint>> Stretches = {
    {
        {48.170, 16.975},
        {48.150, 17.030},
        // Lafranconi bridge
        {48.1415, 17.0740},
        // SNP bridge
        {48.1380, 17.1045},
        // Old bridge
        {48.1365, 17.1170},
        // Apollo bridge
        {48.1340, 17.1265},
        // Port bridge
        {48.1300, 17.1420},
        {48.110, 17.165},
        {48.075, 17.200},
        {48.045, 17.235},
        {48.010, 17.270},
        {47.980, 17.305},
        {47.945, 17.360},
        {47.900, 17.420},
        {47.860, 17.480},
        {47.835, 17.530},
        {47.812, 17.590},
        // Medveďov bridge
        {47.790, 17.652},
        {47.775, 17.720},
        {47.757, 17.790},
        {47.745, 17.850},
        {47.750, 17.930},
        {47.757, 18.020},
        {47.757, 18.080},
        // Elisabeth bridge, Komárom
        {47.753, 18.121},
        {47.748, 18.180},
        {47.741, 18.240},
        {47.742, 18.320},
        {47.746, 18.380},
        {47.765, 18.450},
        {47.768, 18.520},
        {47.772, 18.580},
        {47.778, 18.640},
        {47.782, 18.700},
        // Mária Valéria bridge, Esztergom
        {47.7965, 18.7325},
        {47.810, 18.760},
        {47.818, 18.800},
        {47.814, 18.840},
        {47.805, 18.870},
        {47.790, 18.895},
        {47.776, 18.915},
        {47.780, 18.945},
        {47.800, 18.985},
        {47.818, 19.010},
        {47.820, 19.040},
        {47.812, 19.075},
        {47.795, 19.105},
        {47.775, 19.123},
        {47.750, 19.130},
        {47.732, 19.135},
        {47.705, 19.125},
        {47.683, 19.118},
        {47.660, 19.108},
        {47.636, 19.100},
        // Megyeri bridge
        {47.6110, 19.0830},
        {47.590, 19.072},
        {47.565, 19.064},
        // Árpád bridge
        {47.5348, 19.0525},
        // Margaret bridge
        {47.5137, 19.0453},
        // Chain bridge
        {47.4991, 19.0438},
        // Elisabeth bridge, Budapest
        {47.4908, 19.0494},
        // Liberty bridge
        {47.4860, 19.0553},
        // Petőfi bridge
        {47.4770, 19.0630},
        // Rákóczi bridge
        {47.4660, 19.0715},
        {47.452, 19.068},
        {47.440, 19.060},
        {47.428, 19.052},
        {47.410, 19.035},
        {47.395, 19.000},
        {47.380, 18.960},
        {47.360, 18.950},
        {47.340, 18.948},
        {47.326, 18.951},
        {47.300, 18.945},
        {47.270, 18.930},
        {47.245, 18.912},
        {47.200, 18.900},
        {47.160, 18.895},
        {47.120, 18.885},
        {47.080, 18.920},
        {47.040, 18.950},
        {47.010, 18.955},
        {46.970, 18.955},
        // Pentele bridge
        {46.906, 18.959},
        {46.880, 18.950},
        {46.840, 18.942},
        // Dunaföldvár bridge
        {46.803, 18.940},
        {46.770, 18.960},
        {46.740, 18.985},
        {46.710, 18.985},
        {46.690, 18.975},
        {46.660, 18.930},
        {46.630, 18.880},
        {46.600, 18.875},
        {46.560, 18.890},
        {46.530, 18.890},
        {46.500, 18.890},
        {46.470, 18.880},
        {46.430, 18.880},
        // Szent László bridge
        {46.385, 18.880},
        {46.340, 18.890},
        {46.290, 18.900},
        {46.240, 18.910},
        // Türr István bridge, Baja
        {46.190, 18.915},
        {46.150, 18.890},
        {46.110, 18.850},
        {46.085, 18.785},
        {46.050, 18.740},
        {46.010, 18.705},
        {45.985, 18.700},
        {45.950, 18.730},
        {45.900, 18.780},
        {45.860, 18.820},
        {45.830, 18.850},
    },
    {
        {44.100, 27.300},
        // Chiciu - Ostrov ferry
        {44.124, 27.352},
        {44.150, 27.450},
        {44.160, 27.530},
        {44.175, 27.600},
        {44.195, 27.670},
        {44.215, 27.750},
        {44.225, 27.820},
        {44.245, 27.880},
        {44.265, 27.950},
        {44.300, 27.990},
        // Cernavodă bridge
        {44.335, 28.010},
        {44.370, 28.030},
        {44.420, 28.040},
        {44.470, 28.035},
        {44.520, 28.025},
        {44.560, 28.010},
        {44.620, 27.985},
        {44.660, 27.945},
        {44.685, 27.935},
        {44.720, 27.915},
        {44.740, 27.905},
        // Giurgeni - Vadu Oii bridge
        {44.765, 27.900},
        {44.790, 27.960},
        {44.815, 28.040},
        {44.835, 28.100},
        {44.870, 28.128},
        {44.905, 28.135},
        {44.950, 28.142},
        {44.990, 28.145},
        {45.007, 28.129},
        {45.020, 28.110},
        {45.060, 28.140},
        {45.110, 28.170},
        {45.150, 28.160},
        {45.185, 28.138},
        {45.235, 28.122},
        {45.262, 28.050},
        {45.275, 27.990},
        {45.295, 27.995},
        // Brăila bridge
        {45.315, 28.003},
        {45.350, 28.020},
        {45.395, 28.035},
        {45.420, 28.050},
        {45.425, 28.100},
        {45.425, 28.170},
        {45.420, 28.250},
        {45.390, 28.320},
        {45.330, 28.390},
        {45.285, 28.450},
        {45.255, 28.580},
        {45.225, 28.700},
    },
};

// Where segment ab meets segment cd, as a share of ab, or a negative number.
double Meeting(MapPosition a, MapPosition b, MapPosition c, MapPosition d) {
  // Solves a + t * r = c + u * s with cross products, where r runs from a to b and s from c to d.
  // For a = (0, 0), b = (10, 0), c = (4, -5), d = (4, 5) the denominator is 100, t = 40 / 100 =
  // 0.4 and u = 50 / 100 = 0.5, so the result is 0.4.
  const double rx = b.X - a.X, ry = b.Y - a.Y, sx = d.X - c.X, sy = d.Y - c.Y;
  const double denominator = rx * sy - ry * sx;
  // Zero for parallel segments and for one of no length. Segments that overlap on the same line
  // also count as not meeting, since they have no single share to return.
  if (denominator == 0) return -1;
  const double t = ((c.X - a.X) * sy - (c.Y - a.Y) * sx) / denominator;
  const double u = ((c.X - a.X) * ry - (c.Y - a.Y) * rx) / denominator;
  // Both ends of both segments count, so a share of exactly 0 or 1 is a valid result and callers
  // must test for t >= 0, not t > 0.
  return t >= 0 && t <= 1 && u >= 0 && u <= 1 ? t : -1;
}

// Projects the stretches on the first call and returns the same lines by reference afterwards, so
// callers may keep the reference. The first call must come after Stretches has been constructed,
// thus not from the initialiser of a global in another source file.
const std::vector<std::vector<MapPosition>>& Course() {
  static const std::vector<std::vector<MapPosition>> course = [] {
    std::vector<std::vector<MapPosition>> out;
    for (const auto& stretch : Stretches) {
      out.emplace_back();
      for (const GeoPoint& p : stretch) out.back().push_back(ProjectToMap(p.Latitude, p.Longitude));
    }
    return out;
  }();
  return course;
}

}  // namespace

// Tests ab against each piece of the course, collects the shares of ab and turns them into
// positions at the end. The result is empty when the line misses the river. A line that passes
// exactly through a point of the course can meet both pieces that share it, and that position may
// then appear twice.
std::vector<MapPosition> DanubeMeetings(MapPosition a, MapPosition b) {
  std::vector<double> shares;
  for (const auto& line : Course())
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const double t = Meeting(a, b, line[i], line[i + 1]);
      if (t >= 0) shares.push_back(t);
    }
  // The pieces are visited in downstream order, which need not be the order from a to b;
  // BridgeOnTheWay relies on the first position being the one nearest a.
  std::sort(shares.begin(), shares.end());
  std::vector<MapPosition> out;
  for (double t : shares) out.push_back(Lerp(a, b, t));
  return out;
}

// Finds the piece of the course nearest p and takes the side of p from that piece alone.
DanubeBank BankOf(MapPosition p, double within) {
  // Starting from the limit makes one comparison do two jobs: pieces beyond `within` are passed
  // over, and each nearer piece tightens the limit. If no piece qualifies, bank stays Away.
  double nearest = within;
  DanubeBank bank = DanubeBank::Away;
  for (const auto& line : Course())
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const double d = DistanceToSegment(p, line[i], line[i + 1]);
      // Equality goes on, so a point at exactly `within` still gets a bank, and of two equally
      // near pieces the later one decides.
      if (d > nearest) continue;
      nearest = d;
      // Y grows south: a positive cross product is to the left of the downstream direction.
      const double cross =
          (line[i + 1].X - line[i].X) * (p.Y - line[i].Y) - (line[i + 1].Y - line[i].Y) * (p.X - line[i].X);
      // For a piece running east from (0, 0) to (10, 0) and p = (5, -3), north of it, cross = 10 *
      // -3 - 0 * 5 = -30, which gives Left. A point exactly on the line of the piece has cross 0
      // and counts as Right.
      bank = cross < 0 ? DanubeBank::Left : DanubeBank::Right;
    }
  return bank;
}
