// Writes the icon faces the build embeds into faces/ as sfnt faces, which Qt's Windows font
// database loads (it loads no WOFF2, and the Material Icons package ships nothing else). A face
// keeps the outlines its WOFF2 wraps, so it is named by them: .ttf for TrueType, .otf for CFF.
'use strict';
const fs = require('fs');
const path = require('path');
const wawoff2 = require('wawoff2');

const modules = path.join(__dirname, 'node_modules');
const faces = path.join(__dirname, 'faces');
const compressed = ['material-icons', 'material-icons-round', 'material-icons-outlined'];
const trueType = ['fa-regular-400', 'fa-solid-900', 'fa-brands-400'];

async function main() {
    fs.mkdirSync(faces, {recursive: true});
    for (const name of compressed) {
        const woff2 = fs.readFileSync(path.join(modules, 'material-icons', 'iconfont', `${name}.woff2`));
        const face = Buffer.from(await wawoff2.decompress(woff2));
        const suffix = face.subarray(0, 4).toString('latin1') === 'OTTO' ? 'otf' : 'ttf';
        fs.writeFileSync(path.join(faces, `${name}.${suffix}`), face);
    }
    for (const name of trueType) {
        const source = path.join(modules, '@fortawesome', 'fontawesome-free', 'webfonts', `${name}.ttf`);
        fs.copyFileSync(source, path.join(faces, `${name}.ttf`));
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
