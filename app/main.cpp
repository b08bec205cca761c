#include <cstdio>
int main() { std::puts("duvevidi"); return 0; }
