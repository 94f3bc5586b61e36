#pragma once
// The rows a new database starts with, as SQL value lists both engines read alike.
namespace bt::server {

/// (adid, text, sponsor_url) of the built-in sponsor ads.
inline constexpr const char* kSeedAds = R"sql(
  ('MainMenuAd1', 'Steel beams cut to length, delivered to your site.', '/sponsors/steelworks'),
  ('MainMenuAd2', 'Hard hats, vests and boots for the whole crew.', '/sponsors/safetygear'),
  ('FullScreenAd1', 'Learn a trade: apprenticeships open near you.', '/sponsors/apprenticeships'))sql";

/// (zip, latitude, longitude, street, city, state) of the reverse-geocoding table.
inline constexpr const char* kSeedPlaces = R"sql(
  ('78701', 30.2711, -97.7437, '100 Congress Ave', 'Austin', 'TX'),
  ('10007', 40.7128, -74.0060, '1 Centre St', 'New York', 'NY'),
  ('94103', 37.7725, -122.4091, '1 Bluxome St', 'San Francisco', 'CA'),
  ('60601', 41.8858, -87.6181, '200 E Randolph St', 'Chicago', 'IL'),
  ('98104', 47.6038, -122.3301, '600 4th Ave', 'Seattle', 'WA'))sql";

}  // namespace bt::server
