/*
 * Parses the options and exits with their code if they set one; otherwise runs the game.
 */
#include <iostream>

#include "desktop/desktop_app.h"

int main(int argc, char** argv) {
    const ravok::Options options = ravok::parseOptions(argc, argv, std::cout, std::cerr);
    return options.exitCode ? *options.exitCode : ravok::DesktopApp(options).run();
}
