#!/bin/sh
# Installs what building, testing and running Velmora needs on Debian 12.
set -eu

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

PACKAGES="
    cmake ninja-build g++ clang libclang-rt-14-dev pkg-config git
    qt6-base-dev qt6-base-private-dev qt6-base-dev-tools
    qt6-declarative-dev qt6-declarative-private-dev qt6-declarative-dev-tools
    qt6-svg-dev qt6-multimedia-dev
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
    qml6-module-qttest qml6-module-qt-labs-platform qml6-module-qt-labs-folderlistmodel
    qml6-module-qt-labs-qmlmodels qml6-module-qtmultimedia qml6-module-qtquick-shapes
    gstreamer1.0-plugins-base
    libzxcvbn-dev gettext openjdk-17-jdk-headless
    adwaita-icon-theme fonts-dejavu-core
"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

if [ -n "$missing" ]; then
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update
    # shellcheck disable=SC2086
    $SUDO apt-get install -y --no-install-recommends $missing
fi
