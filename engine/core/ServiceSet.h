#pragma once
// A world's services: one object of each type, made on first use and gone with the world, the
// newest first.
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class ServiceSet {
 public:
  ServiceSet() = default;
  ServiceSet(const ServiceSet&) = delete;
  ServiceSet& operator=(const ServiceSet&) = delete;
  ~ServiceSet() { Clear(); }

  template <class T>
  [[nodiscard]] T* Find() const {
    for (const auto& s : services_)
      if (s->type == typeid(T)) return static_cast<T*>(s->Get());
    return nullptr;
  }
  template <class T>
  T& Provide(std::unique_ptr<T> service) {
    T& result = *service;
    services_.push_back(std::make_unique<Holder<T>>(std::move(service)));
    return result;
  }
  /// Destroys every service, the newest first: a service may use older ones until it goes.
  void Clear() {
    while (!services_.empty()) services_.pop_back();
  }

 private:
  struct HolderBase {
    explicit HolderBase(std::type_index t) : type(t) {}
    virtual ~HolderBase() = default;
    virtual void* Get() = 0;
    std::type_index type;
  };
  template <class T>
  struct Holder final : HolderBase {
    explicit Holder(std::unique_ptr<T> s) : HolderBase(typeid(T)), service(std::move(s)) {}
    void* Get() override { return service.get(); }
    std::unique_ptr<T> service;
  };
  std::vector<std::unique_ptr<HolderBase>> services_;
};

}  // namespace engine
