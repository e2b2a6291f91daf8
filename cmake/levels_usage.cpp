#include <cstdio>

// Stands in until the level commands exist.
int main() {
    std::puts("usage: embertrays-levels validate|solve|render FILE...");
    return 0;
}
