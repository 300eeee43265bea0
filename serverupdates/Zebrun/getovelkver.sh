#!/bin/sh
# Prints the level of the Ovelk collection tool installed on this partition, or
# "Not installed" when there is none. Output: one line.
for file in /usr/lpp/ovelk/VERSION /opt/ovelk/VERSION; do
    if [ -r "$file" ]; then
        level=$(head -n 1 "$file")
        echo "Ovelk ${level}"
        exit 0
    fi
done
echo "Not installed"
