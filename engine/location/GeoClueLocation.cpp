/*
 * Gets the position from the GeoClue 2 service over the D-Bus system bus. Start obtains a client
 * object, sets its properties and starts it; status then asks for a location each time it is
 * called until one arrives, and Stop ends the client. The calls are synchronous, each D-Bus method
 * call waiting up to two seconds. Failures in Start and status go through Fail, which logs them
 * and sets the status.
 */
#include "engine/location/GeoClueLocation.h"

#include <gio/gio.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kService = "org.freedesktop.GeoClue2";
constexpr int kTimeoutMs = 2000;

// Returns a reference the caller must release, or null when the bus cannot be reached.
GDBusConnection* SystemBus() {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
  if (error) g_error_free(error);
  return bus;
}

/// Calls `method`; the reply, or null with `why` set.
GVariant* Call(GDBusConnection* bus, const std::string& path, const char* interface, const char* method, GVariant* arguments,
               const char* replyType, std::string& why) {
  GError* error = nullptr;
  // The call takes over a floating arguments variant, so callers do not release what g_variant_new
  // gave them. The reply is theirs to release, and one that does not match replyType comes back as
  // an error.
  GVariant* reply = g_dbus_connection_call_sync(bus, kService, path.c_str(), interface, method, arguments,
                                                replyType ? G_VARIANT_TYPE(replyType) : nullptr, G_DBUS_CALL_FLAGS_NONE,
                                                kTimeoutMs, nullptr, &error);
  if (!reply) {
    why = std::string(method) + ": " + (error ? error->message : "no answer");
    if (error) g_error_free(error);
  }
  return reply;
}

/// A property of an object of the service, or null.
GVariant* Property(GDBusConnection* bus, const std::string& path, const char* interface, const char* name, std::string& why) {
  GVariant* reply = Call(bus, path, "org.freedesktop.DBus.Properties", "Get", g_variant_new("(ss)", interface, name), "(v)", why);
  if (!reply) return nullptr;
  GVariant* value = nullptr;
  // Get wraps the value in a variant. Unpacking yields a separate reference, so the reply can go
  // while the caller releases the value.
  g_variant_get(reply, "(v)", &value);
  g_variant_unref(reply);
  return value;
}

}  // namespace

bool GeoClueLocation::ServiceRuns() {
  GDBusConnection* bus = SystemBus();
  if (!bus) return false;
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                                "NameHasOwner", g_variant_new("(s)", kService), G_VARIANT_TYPE("(b)"),
                                                G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, &error);
  gboolean owned = FALSE;
  if (reply) {
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
  }
  if (error) g_error_free(error);
  // Activatable but not running counts too: the bus starts it on the first call.
  if (!owned) {
    // No error is collected: a failed call just leaves owned false.
    reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                        "ListActivatableNames", nullptr, G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE,
                                        kTimeoutMs, nullptr, nullptr);
    if (reply) {
      GVariantIter* names = nullptr;
      g_variant_get(reply, "(as)", &names);
      const gchar* name = nullptr;
      while (g_variant_iter_next(names, "&s", &name)) owned = owned || g_strcmp0(name, kService) == 0;
      // Unpacking "as" allocates the iterator, which has to be freed apart from the reply.
      g_variant_iter_free(names);
      g_variant_unref(reply);
    }
  }
  g_object_unref(bus);
  return owned;
}

// bus_ may be null, so the methods that use it test it or rely on Start having done so.
GeoClueLocation::GeoClueLocation() : bus_(SystemBus()) {}

GeoClueLocation::~GeoClueLocation() {
  // Stop sends its call over bus_, so it has to run before the reference is released.
  Stop();
  if (bus_) g_object_unref(bus_);
}

bool GeoClueLocation::isEnabledByUser() const {
  if (!bus_) return false;
  std::string why;
  // Only whether the property can be read counts, not its value: InUse being false still returns
  // true.
  GVariant* available = Property(bus_, "/org/freedesktop/GeoClue2/Manager", "org.freedesktop.GeoClue2.Manager", "InUse", why);
  if (!available) return false;
  g_variant_unref(available);
  return true;
}

void GeoClueLocation::Fail(const std::string& why) {
  Log::Warning("GeoClue 2: " + why);
  status_ = LocationStatus::Failed;
}

void GeoClueLocation::Start() {
  if (!bus_) return Fail("no system bus");
  std::string why;
  GVariant* reply = Call(bus_, "/org/freedesktop/GeoClue2/Manager", "org.freedesktop.GeoClue2.Manager", "GetClient", nullptr, "(o)", why);
  if (!reply) return Fail(why);
  const gchar* path = nullptr;
  g_variant_get(reply, "(&o)", &path);
  // The "&o" format borrows the path from the reply, so it is copied before the reply is released.
  client_ = path;
  g_variant_unref(reply);
  const char* clientInterface = "org.freedesktop.GeoClue2.Client";
  // The properties go in before the client's Start, because GeoClue needs the desktop id by then.
  // If setting one fails, client_ stays set and Stop can still address the client.
  for (auto [name, value] : {std::pair{"DesktopId", g_variant_new_string("bridgetrades")},
                             std::pair{"RequestedAccuracyLevel", g_variant_new_uint32(8)}}) {
    GVariant* set = Call(bus_, client_, "org.freedesktop.DBus.Properties", "Set", g_variant_new("(ssv)", clientInterface, name, value),
                         nullptr, why);
    if (!set) return Fail(why);
    g_variant_unref(set);
  }
  GVariant* started = Call(bus_, client_, clientInterface, "Start", nullptr, nullptr, why);
  if (!started) return Fail(why);
  g_variant_unref(started);
  // This is the state in which status queries the service.
  status_ = LocationStatus::Initializing;
}

LocationStatus GeoClueLocation::status() {
  // Once Running, further calls return here without touching the bus, so position_ keeps the first
  // location found.
  if (status_ != LocationStatus::Initializing) return status_;
  std::string why;
  GVariant* location = Property(bus_, client_, "org.freedesktop.GeoClue2.Client", "Location", why);
  if (!location) {
    Fail(why);
    return status_;
  }
  const std::string path = g_variant_get_string(location, nullptr);
  g_variant_unref(location);
  // GeoClue gives "/" while it has no location yet; the status stays Initializing and the next
  // call asks again.
  if (path == "/") return status_;
  const char* locationInterface = "org.freedesktop.GeoClue2.Location";
  GVariant* latitude = Property(bus_, path, locationInterface, "Latitude", why);
  // Longitude is requested only after latitude arrived, so why describes the first failure.
  GVariant* longitude = latitude ? Property(bus_, path, locationInterface, "Longitude", why) : nullptr;
  if (latitude && longitude) {
    position_ = {static_cast<float>(g_variant_get_double(latitude)), static_cast<float>(g_variant_get_double(longitude))};
    status_ = LocationStatus::Running;
  } else {
    Fail(why);
  }
  // Released after both branches, since latitude may be held even when longitude failed.
  if (latitude) g_variant_unref(latitude);
  if (longitude) g_variant_unref(longitude);
  return status_;
}

void GeoClueLocation::Stop() {
  // Without a client there is nothing to stop, so a second Stop, or the destructor after one, does
  // nothing.
  if (client_.empty() || !bus_) return;
  std::string why;
  if (GVariant* stopped = Call(bus_, client_, "org.freedesktop.GeoClue2.Client", "Stop", nullptr, nullptr, why)) g_variant_unref(stopped);
  // Cleared even when the call failed; the client is not addressed again.
  client_.clear();
  // A failure stays visible after stopping instead of turning into Stopped.
  if (status_ != LocationStatus::Failed) status_ = LocationStatus::Stopped;
}

}  // namespace engine
