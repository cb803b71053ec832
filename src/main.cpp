#include "app/run.h"

int main() { return zyrak::RunOnTerminal(); }
