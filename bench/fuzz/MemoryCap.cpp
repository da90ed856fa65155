// A bound on the memory that fuzz_dae holds, standing in for o3dConverter's address-space limit
// (which AddressSanitizer rules out): past it, operator new throws std::bad_alloc, which the reading
// turns into a refusal, as in the converter, instead of the fuzzer stopping on out-of-memory.
// Every new and delete goes through malloc and free, so AddressSanitizer still checks the heap.
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// 256 MiB (268,435,456 bytes), counted over every block held at once, not per allocation.
constexpr std::size_t kCapBytes = std::size_t(256) << 20;
// The bytes held now. allocate raises it and release lowers it, each by the same
// malloc_usable_size of a block, so the two cancel.
std::atomic<std::size_t> held{0};

// Returns null when the block would take the held total past the cap or when the C allocator
// fails; the callers below decide whether that throws. Testing size alone first keeps held + size
// from wrapping around on a huge request.
void* allocate(std::size_t size, std::size_t alignment) noexcept {
  if (size > kCapBytes || held.load(std::memory_order_relaxed) + size > kCapBytes) return nullptr;
  // A zero-byte request still gets a distinct block, so a null from malloc(0) is not taken for a
  // refusal.
  if (size == 0) size = 1;
  // aligned_alloc needs a size that is a multiple of the alignment, so 100 bytes at 64 becomes
  // 128. Alignment 0, passed by the plain forms, takes malloc.
  void* block = alignment > alignof(std::max_align_t)
                    ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                    : std::malloc(size);
  // The usable size can exceed the request, so the total may end a little above kCapBytes; every
  // request after that is refused.
  if (block) held += malloc_usable_size(block);
  return block;
}

void* allocateOrThrow(std::size_t size, std::size_t alignment) {
  void* block = allocate(size, alignment);
  if (!block) throw std::bad_alloc();
  return block;
}

// Deleting null changes nothing.
void release(void* block) noexcept {
  if (!block) return;
  held -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

// The throwing forms turn a refusal into std::bad_alloc; the nothrow forms below return the null
// instead.
void* operator new(std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate(size, static_cast<std::size_t>(alignment));
}

// Every form, sized or aligned, frees through release. The size argument is ignored because held
// counts usable sizes.
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete(void* block, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }
