/*
 * Encodes mono float samples into Ogg Vorbis bytes held in memory. encode sets up an Encoder, puts
 * out the three header packets, then feeds the samples in chunks. After each chunk it drains
 * whatever libvorbis has ready: blocks become packets, packets go into the Ogg stream, and
 * finished pages are appended to the result. A chunk of zero samples tells the library that the
 * input has ended. The Encoder owns the library state and releases it when encode returns or
 * throws.
 */
#include "tools/respack/VorbisWriter.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace respack {

namespace {

constexpr int CHUNK = 1024;

// libvorbis's encoder state, torn down in reverse order of making.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;

    Encoder(int sampleRate, uint32_t serial, float quality) {
        vorbis_info_init(&info);
        // A constructor that throws never gets its destructor run, so info has to be cleared here
        // before leaving.
        if (vorbis_encode_init_vbr(&info, 1, sampleRate, quality) != 0) {
            vorbis_info_clear(&info);
            throw std::runtime_error("vorbis: the encoder refuses this rate or quality");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // The mask drops the top bit so the serial stays non-negative as an int: 0x80000001
        // becomes 1.
        ogg_stream_init(&stream, static_cast<int>(serial & 0x7fffffff));
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would make two destructors clear the same library state.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> VorbisWriter::encode(const std::vector<float>& samples, int sampleRate, uint32_t serial,
                                          float quality) {
    Encoder encoder(sampleRate, serial, quality);
    std::vector<uint8_t> out;
    ogg_page page;
    ogg_packet packet;

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&encoder.stream, &header);
    ogg_stream_packetin(&encoder.stream, &commentHeader);
    ogg_stream_packetin(&encoder.stream, &codeHeader);
    // Flushing forces the headers out even though they don't fill a page. Vorbis in Ogg needs the
    // first audio packet to begin on a fresh page.
    while (ogg_stream_flush(&encoder.stream, &page) != 0)
        append(out, page);

    std::size_t offset = 0;
    bool finished = false;
    while (!finished) {
        // 2500 samples go in as 1024, 1024 and 452; the fourth round gets 0 and closes the stream.
        // Empty input goes straight to that closing round.
        const std::size_t count = std::min<std::size_t>(CHUNK, samples.size() - offset);
        if (count == 0) {
            vorbis_analysis_wrote(&encoder.dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
            // The encoder was set up with one channel, so only buffer[0] exists.
            std::copy(samples.begin() + offset, samples.begin() + offset + count, buffer[0]);
            vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
            offset += count;
        }
        // A chunk need not yield a block, and one may yield several, so each level is drained
        // until it has nothing left before more samples go in.
        while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
            vorbis_analysis(&encoder.block, nullptr);
            vorbis_bitrate_addblock(&encoder.block);
            while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) != 0) {
                ogg_stream_packetin(&encoder.stream, &packet);
                while (ogg_stream_pageout(&encoder.stream, &page) != 0) {
                    append(out, page);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // Also guarantees that the loop ends after the closing round, whether or not a page marked
        // as the last one came out.
        if (count == 0 && !finished) {
            // The last packet may still sit in the stream.
            while (ogg_stream_flush(&encoder.stream, &page) != 0)
                append(out, page);
            finished = true;
        }
    }
    return out;
}

}  // namespace respack
