#!/usr/bin/env bash
# Installs what is missing, builds Partivo and runs every test: once plainly, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets for a short time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

# Some tests give up root in a child process, and the leak check reads its suppressions at the
# child's exit: they go where every user may read them, as the checkout may be private.
supp_dir=$(mktemp -d)
trap 'rm -rf "$supp_dir"' EXIT
chmod 755 "$supp_dir"
install -m 644 tests/lsan.supp "$supp_dir/lsan.supp"
supp="$supp_dir/lsan.supp"

echo "== plain build and tests"
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== sanitizer build and tests"
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DPARTIVO_SANITIZE=ON -DPARTIVO_BENCHMARKS=OFF
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

if ls fuzz/*_fuzz.cpp >/dev/null 2>&1; then
  echo "== fuzz targets"
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DPARTIVO_FUZZ=ON -DPARTIVO_BENCHMARKS=OFF >/dev/null
  for f in fuzz/*_fuzz.cpp; do
    name=$(basename "$f" .cpp)
    cmake --build build-fuzz --target "$name"
    corpus="build-fuzz/corpus-$name"
    mkdir -p "$corpus"
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$corpus/"
    LSAN_OPTIONS="suppressions=$supp" \
      "build-fuzz/bin/$name" -max_total_time="${PARTIVO_FUZZ_SECONDS:-60}" -rss_limit_mb=2048 "$corpus"
  done
fi
echo "== all tests passed"
