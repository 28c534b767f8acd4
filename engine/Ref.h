#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

// Intrusive reference count. A new object starts with one reference, which a factory hands
// to the autorelease pool: unless someone retains it, it is freed when the pool drains at the
// end of the frame.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++count_; }
    void release() {
        if (count_ > 1)
            --count_;
        else
            releaseLast();
    }
    Ref* autorelease();
    uint32_t referenceCount() const { return count_; }

private:
    // The last reference goes (or, by mistake, one that was not there).
    void releaseLast();

    uint32_t count_ = 1;
};

// Owning pointer: holds one reference for as long as it lives.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& o) : p_(o.get()) { if (p_) p_->retain(); }
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(RefPtr o) { std::swap(p_, o.p_); return *this; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) { std::swap(p_, o.p_); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator!=(const RefPtr& o) const { return p_ != o.p_; }
    bool operator==(const T* o) const { return p_ == o; }
    bool operator!=(const T* o) const { return p_ != o; }

private:
    T* p_ = nullptr;
};

// Objects handed out by factories wait here until the end of the frame.
class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases every object added so far (objects added while draining wait for the next drain).
    static void drain();
    static size_t pendingCount();
};

// The usual factory body: new, init, autorelease.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* p = new T(std::forward<Args>(args)...);
    p->autorelease();
    return p;
}

}  // namespace engine
